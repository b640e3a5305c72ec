/*
 * Turns touches into sideways steps of the cat, and contacts at its mouth into eaten food or
 * caught coins. Init connects the touch events and the mouth's trigger, and Release cuts them and
 * clears the mode flags. Catch treats a contact by mode: food goes to its plate, or straight to
 * the pool in the tutorial, and coins go to the jar. RhythmGameManager switches the modes through
 * MissFood, Continue, CoinMode and Completed.
 */
#include "minigames/rhythm/play/rhythm_player_controller.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "foundation/common/skeletons.h"
#include "foundation/effects/d_effect_manager.h"
#include "foundation/input/input_manager.h"
#include "foundation/resolution/resolution_manager.h"
#include "minigames/frame/game_art.h"
#include "minigames/rhythm/play/rhythm_coin_item.h"
#include "minigames/rhythm/play/rhythm_engine.h"
#include "minigames/rhythm/play/rhythm_food_item.h"
#include "minigames/rhythm/rhythm_game_manager.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr const char* WAITING = "game05_rhythm/idle_01";
constexpr const char* GAPING = "game05_rhythm/idle_02";
constexpr const char* EATING = "game05_rhythm/eat";
constexpr const char* PUSHING_THE_JAR = "game05_rhythm/bottle_coin";
constexpr float BITE_MIX = 0.01f;
constexpr Vec2 CRUMBS_POSITION{0, 1};

constexpr int EAT_CAPTIONS = 3;
constexpr int MISS_CAPTIONS = 2;
constexpr float CAPTION_SECONDS = 0.2f;
constexpr float CAPTION_STAY = 0.25f;
constexpr float CAPTION_RISE = 0.1f;
constexpr float CAPTION_SCALE = 1.8f;

constexpr int COINS_IN_THE_JAR = 5;

}  // namespace

REGISTER_COMPONENT(RhythmPlayerController);

void RhythmPlayerController::Describe(Fields& fields) {
    fields("inputcol", _inputcol)("hitcol", _hitcol)("userInput", _userInput)("target", _target)("bottle", _bottle);
    fields("coinParticle", _coinParticle)("readyParticle", _readyParticle)("fontSpriteRenderer", _fontSpriteRenderer);
}

// The cat moves on the skeleton's own object. The controller's object is not dragged along, and
// gives OnDrag the height to keep.
Ref<SceneObject> RhythmPlayerController::Cat() const { return _target->Host().Object(); }

void RhythmPlayerController::Init() {
    Object()->SetLocalPosition({0, 0});
    Cat()->SetLocalPosition({0, 0});
    _readyParticle->SetActive(false);
    _bottle->Host().Object()->SetActive(false);
    SetupUserInput();
    SetupObservable();
    // Until the first bite this ends in Animation_Ready, which turns the ready particle on again.
    Animation_Idle();
    _fontparticleIndex = 0;
    // The short mix lets a bite start almost at once from either idle pose.
    for (const char* idle : {WAITING, GAPING}) DCommon::SetMix(_target, idle, EATING, BITE_MIX);
}

void RhythmPlayerController::Release() {
    // A coin mode left on would make the next round's Catch look for coins and pass over the food.
    _leftLimit = _rightLimit = _isDrag = _isCoinMode = _firstEat = false;
    _disposable.Dispose();
}

void RhythmPlayerController::SetupUserInput() {
    _disposable += _userInput->onPress.Add(this, &RhythmPlayerController::OnPress);
    _disposable += _userInput->onDrag.Add(this, &RhythmPlayerController::OnDrag);
    _disposable += _userInput->onRelease.Add(this, &RhythmPlayerController::OnRelease);
    _userInput->touchCollider = _inputcol;
}

// The touch box follows the view: a half view of 3 by 5 gives a box of 6 by 10.
void RhythmPlayerController::SetupObservable() {
    _disposable += _hitcol->onTriggerEnter.Add(this, &RhythmPlayerController::Catch);
    // A touch anywhere takes the cat, whatever shape the window is given.
    _disposable += Stream::Watch(
        this, [] { return ResolutionManager::Instance()->GameRealSize(); },
        [this](Vec2 halfView) { _inputcol->size = halfView * 2.0f; });
}

void RhythmPlayerController::OnPress(Ref<UserInput>) {
    _isDrag = true;
    // The tutorial's limits are measured from the touch point for the first drag, and from the
    // last accepted place of the cat after that.
    _lastInputX = InputManager::Instance()->GetInputWorldPosition2d().x;
    Animation_Idle();
}

void RhythmPlayerController::OnDrag(Ref<UserInput>) {
    float x = CatPosition().x;
    // With _rightLimit set and a last x of 0.5, a cat at 0.8 is put back to 0.5, while 0.3 is
    // accepted.
    if ((_rightLimit && x > _lastInputX) || (_leftLimit && x < _lastInputX)) x = _lastInputX;
    // The cat stays between the outer lanes: 2.6 becomes 2.
    _lastInputX = std::clamp(x, -RhythmEngine::LANE_WIDTH, RhythmEngine::LANE_WIDTH);
    Cat()->SetPosition({_lastInputX, Object()->Position().y});
}

void RhythmPlayerController::OnRelease(Ref<UserInput>) {
    _isDrag = false;
    Animation_Idle();
}

void RhythmPlayerController::Catch(Ref<Collider> other) {
    if (!other->IsActiveAndEnabled()) return;  // it has left with its plate in this very step
    // In coin mode food is passed over, and outside it coins are.
    if (_isCoinMode) {
        if (const auto coin = other->GetComponent<RhythmCoinItem>()) {
            coin->Hit();
            EatCoin();
        }
    } else if (const auto item = other->GetComponent<RhythmFoodItem>()) {
        // Set before the bite is played, since the end of the bite calls Animation_Idle, which
        // would otherwise show the ready pose again.
        _firstEat = true;
        _readyParticle->SetActive(false);
        // In the tutorial the piece skips its plate, so nothing is scored.
        RhythmGameManager::instance()->GAMESTATUS() == GAME_STATUS::TUTORIAL ? item->Release() : item->Hit();
        Animation_Eat();
        OnEatParticle();
    }
}

void RhythmPlayerController::MissFood() {
    // Input is switched off in the middle of a drag, so the flag is cleared here. Otherwise
    // Continue would bring the cat back gaping with no finger on it.
    _isDrag = false;
    SetUserInputActive(false);
    _hitcol->SetEnabled(false);
    Animation_Surprise();
}

void RhythmPlayerController::Continue() {
    SetUserInputActive(true);
    _hitcol->SetEnabled(true);
    Animation_Idle();
}

// The pose is set directly, because Animation_Idle does nothing once _isCoinMode is on.
void RhythmPlayerController::CoinMode() {
    Extension::Play("rhythm_3_cat_coin");
    DCommon::SetAnimation(_target, 0, PUSHING_THE_JAR, true);
    _isCoinMode = true;
    _bottle->Host().Object()->SetActive(true);
}

void RhythmPlayerController::EatCoin() {
    Extension::Play("rhythm_3_coin");
    DCommon::SetAnimation(_target, 0, PUSHING_THE_JAR, true);
    // Counts 0 to 4 each fill the slot of that number. From 5 on the jar's slots stay as they are,
    // but the coin is still reported to the manager.
    if (_coincount < COINS_IN_THE_JAR) {
        const std::string coin = fmt::format("coin_{}", _coincount);
        DCommon::SetSlot(_bottle, coin, coin);
    }
    Extension::Play("rhythm_3_coin_particle");
    _coinParticle->Play();
    DCommon::SetAnimation(_bottle, 0, "coin", false);
    DCommon::AddAnimation(_bottle, 0, "idle", true);
    RhythmGameManager::instance()->EatCoin();
    ++_coincount;
}

void RhythmPlayerController::Completed() {
    _bottle->Host().Object()->SetActive(false);
    SetUserInputActive(false);
    PlayEffect("rhythm/15_mini_fly_up", DCommon::FindBone(_target, "eye_all").WorldPosition());
    DCommon::SetAnimation(_target, 0, "game05_rhythm/success", true);
}

void RhythmPlayerController::Animation_Idle() {
    if (_isCoinMode) return;  // a touch must not make it let go of the jar
    if (!_firstEat) return Animation_Ready();
    // The pose depends on _isDrag, so OnPress and OnRelease set the flag before they call this.
    DCommon::ChangeAnimation(_target, 0, _isDrag ? GAPING : WAITING, true);
}

void RhythmPlayerController::Animation_Ready() {
    _readyParticle->SetActive(true);
    DCommon::ChangeAnimation(_target, 0, "game05_rhythm/ready", true);
}

void RhythmPlayerController::Animation_Eat() {
    for (const char* key : {"rhythm/16_mini_spread_light", "rhythm/17_mini_spread_light"}) {
        const Ref<SceneObject> effect = PlayEffect(key, Cat()->ToWorld(CRUMBS_POSITION));
        // As children of the cat, the crumbs follow it when it is dragged on during the bite.
        effect->SetParent(Cat());
    }
    DCommon::SetAnimation(_target, 0, EATING, false, {this, [this] { Animation_Idle(); }});
}

void RhythmPlayerController::Animation_Surprise() { Lament("game05_rhythm/surprise"); }

void RhythmPlayerController::Animation_Fail() { Lament("game05_rhythm/fail"); }

void RhythmPlayerController::Lament(std::string_view animation) {
    _readyParticle->SetActive(false);
    Extension::Play("rhythm_2_cat_fail");
    DCommon::SetAnimation(_target, 0, animation, true);
}

void RhythmPlayerController::OnEatParticle() {
    ShowCaption(fmt::format("font_{}", _fontparticleIndex));
    // The captions take turns: 0, 1, 2, then 0 again.
    _fontparticleIndex = (_fontparticleIndex + 1) % EAT_CAPTIONS;
}

void RhythmPlayerController::OnMissParticle() {
    ShowCaption(fmt::format("font_miss_{}", _fontmissParticleIndex));
    _fontmissParticleIndex = (_fontmissParticleIndex + 1) % MISS_CAPTIONS;
}

void RhythmPlayerController::ShowCaption(const std::string& picture) {
    const Ref<SceneObject> caption = _fontSpriteRenderer->Object();
    _fontSpriteRenderer->picture = GameArt::Named(picture);
    // Fades run on the sprite, the move and the scale on its object, so both are killed. Otherwise
    // the delayed fade-out of the last caption could hide the new one.
    Tween::Kill(_fontSpriteRenderer);
    Tween::Kill(caption);
    Tween::Fade(_fontSpriteRenderer, 1, CAPTION_SECONDS).From(0);
    Tween::LocalMoveY(caption, 0, CAPTION_SECONDS).From(-CAPTION_RISE);
    // The fade-out is hung on the end of the scaling. A caption left alone lasts 0.2 + 0.25 + 0.2
    // = 0.65 seconds.
    Tween::Scale(caption, CAPTION_SCALE, CAPTION_SECONDS).From(0).OnComplete(this, [this] {
        Tween::Fade(_fontSpriteRenderer, 0, CAPTION_SECONDS).SetDelay(CAPTION_STAY);
    });
}

}  // namespace Tuvani::Velvetpaw
