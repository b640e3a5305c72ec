/*
 * Teaches the catch with one piece of food on the right and then one on the left. Each piece hangs
 * under the spawn pivot, which sinks in every update while _isFalling is set, so clearing that
 * flag freezes the food in mid-air. AwaitCat then lends the controls to the child until the cat is
 * near enough, and Teach lets the fall go on.
 */
#include "minigames/rhythm/rhythm_tutorial.h"

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "foundation/pool/object_pool_extensions.h"
#include "minigames/frame/game_dim.h"
#include "minigames/rhythm/play/rhythm_engine.h"
#include "minigames/rhythm/play/rhythm_food_item.h"
#include "minigames/rhythm/play/rhythm_player_controller.h"
#include "minigames/rhythm/rhythm_bg.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float FALL_SPEED = 2;
constexpr float START_HEIGHT = 5;
constexpr float HALT_Y = -0.8f;
constexpr float NEAR_ENOUGH_X = 1.8f;

constexpr float PULSE_SCALE = 1.2f;
constexpr float PULSE_SECONDS = 0.5f;
constexpr float SETTLE_SECONDS = 0.1f;
constexpr float DIM_ALPHA = 0.5f;
constexpr float FADE_SECONDS = 0.5f;
constexpr float BITE_DELAY = 0.25f;
constexpr float CHEW_SECONDS = 3;

}  // namespace

REGISTER_COMPONENT(RhythmTutorial);

void RhythmTutorial::Describe(Fields& fields) {
    fields("spawnPivot", _spawnPivot)("instanceFooditem", _instanceFooditem)("guide", _guide)("hand", _hand);
    fields("guideLine", _guideLine)("player", _player)("rhythmBg", _rhythmBg);
}

Task RhythmTutorial::CoPlay() {
    _player->SetUserInputActive(false);
    Extension::Play("narr_kitten_62");
    _isFalling = true;
    _compositeDisposable = Stream::EveryUpdate(this, [this] {
        if (_isFalling) _spawnPivot->Translate({0, -FALL_SPEED * Time::Delta()});
    });
    co_await Teach(1, 0);
    co_await Teach(-1, 1);
    Release();
}

Task RhythmTutorial::Teach(float side, int foodKind) {
    const auto item = Spawn(_instanceFooditem, _spawnPivot);
    const Ref<SceneObject> food = item->Object();
    item->ShowKind(foodKind);
    // A world position, so the distance the pivot sank in the first lesson does not lower the
    // second piece.
    food->SetPosition({side * RhythmEngine::LANE_WIDTH, _guideLine->Position().y + START_HEIGHT});
    co_await Until([food] { return food->Position().y < HALT_Y; });

    _isFalling = false;
    Extension::Play("rhythm_guide");
    Tween::Scale(food, PULSE_SCALE, PULSE_SECONDS).SetLoops(-1, LoopType::Yoyo).OnStepComplete(this, [] {
        Extension::Play("rhythm_guide");
    });
    co_await GameDim::FadeIn(_rhythmBg->Dim, DIM_ALPHA);
    co_await AwaitCat(side);

    // Ends the endless pulse along with its repeated guide sound; the food may be at any size
    // between 1 and 1.2 then, hence the short return to 1.
    Tween::Kill(food);
    Tween::Scale(food, 1, SETTLE_SECONDS);
    _isFalling = true;
    GameDim::FadeOut(_rhythmBg->Dim);
    Tween::DelayedCall(this, BITE_DELAY, [] { Extension::Play("rhythm_cat_eat"); });
    // The pivot keeps sinking through this wait, about 6 units at FALL_SPEED, before the next
    // piece comes or Release ends the fall.
    co_await Seconds(CHEW_SECONDS);
}

Task RhythmTutorial::AwaitCat(float side) {
    _guide->Object()->SetActive(true);
    _guide->Object()->SetLocalX(side * RhythmEngine::LANE_WIDTH);
    Tween::Fade(_guide, 1, FADE_SECONDS).From(0);
    _hand->SetLocalScale({side, 1});
    _hand->SetActive(true);
    // One limit is set for the lesson, the left for side 1 and the right for side -1, and both are
    // cleared afterwards.
    _player->_leftLimit = side > 0;
    _player->_rightLimit = side < 0;
    _player->SetUserInputActive(true);

    // Multiplying by side lets one test serve both lanes: on the left, an x of -1.9 counts as 1.9
    // and passes.
    co_await Until([this, side] { return _player->CatPosition().x * side >= NEAR_ENOUGH_X; });

    _player->SetUserInputActive(false);
    _player->_leftLimit = _player->_rightLimit = false;
    _hand->SetActive(false);
    Tween::Kill(_guide);
    Tween::Fade(_guide, 0, FADE_SECONDS);
}

void RhythmTutorial::Release() {
    _compositeDisposable.Dispose();
    _spawnPivot->SetLocalPosition({0, 0});
    _rhythmBg->Dim->Object()->SetActive(false);
}

}  // namespace Tuvani::Velvetpaw
