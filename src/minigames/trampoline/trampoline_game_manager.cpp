/*
 * Runs the trampoline game from tutorial to win and passes events between the cat, the trampoline,
 * the balloons and the HUD. A touched balloon comes to PopBalloon, which starts items, gives
 * prizes, plans the top-up and checks for the win. A fall comes to OnHit, which either brings the
 * cat back or stops the game. The Game tasks are sequences whose order matters: parts are
 * initialised before they are placed, and the cat is let go last. IsTutorial turns off prizes and
 * top-ups while the tutorial runs.
 */
#include "minigames/trampoline/trampoline_game_manager.h"

#include "data/d_game_key_bundle.h"
#include "data/game_data.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "foundation/effects/d_effect_manager.h"
#include "minigames/frame/game_dim.h"
#include "minigames/trampoline/trampoline_balloon.h"
#include "minigames/trampoline/trampoline_balloon_creator.h"
#include "minigames/trampoline/trampoline_bg.h"
#include "minigames/trampoline/trampoline_controller.h"
#include "minigames/trampoline/trampoline_player_controller.h"
#include "minigames/trampoline/trampoline_ui.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr int STAR_PERCENT = 81;
constexpr Vec2 ABOVE_MARKER{0, 0.25f};
constexpr float SLOW_TIME_SCALE = 0.7f;
constexpr float TOP_UP_DELAY = 1;
constexpr float FALLEN_SECONDS = 2;
constexpr int FRAMES_BEFORE_LAST_LANDING = 10;

// The tutorial
constexpr float FREEZE_BELOW_Y = 0.5f;
constexpr float DRAGGED_ENOUGH_X = -0.7f;
constexpr float AIMING_X = -0.65f;  // from here the cat flies through both balloons
constexpr float DIM_ALPHA = 0.5f;
constexpr float DIM_SECONDS = 0.6f;

}  // namespace

REGISTER_COMPONENT(TrampolineGameManager);

void TrampolineGameManager::Describe(Fields& fields) {
    GameManager::Describe(fields);
    fields("trampolineUI", _trampolineUI)("bg", _bg)("trampolineController", _trampolineController);
    fields("trampolineBalloonCreator", _trampolineBalloonCreator)("playerController", _playerController);
    fields("bgParticle", _bgParticle)("dim", _dim)("handDrag", _handDrag);
}

void TrampolineGameManager::SetThema() {
    Thema = TakeThema<TrampolineGameThema>(DGameKeyBundle::TrampolineThemaIndex);
    // The theme's value is the index, so the particles must be listed in the order of the enum;
    // at() throws if there is no entry for it.
    _bgParticle.at(static_cast<size_t>(Thema))->SetActive(true);
}

void TrampolineGameManager::Init() {
    SetupGameResultData(Picture::Load("Image/Game/Trampoline/trampoline_balloon_star"));
    const auto tables = GameData::Instance();
    // Read before StartOrTeach, as the creator takes its balloon and item numbers from this table.
    DBTrampolineGameData = tables->GetDBTrampolineData(LevelId(tables->DBTrampolineGameDataList().size()));
    _bg->Init();
    _trampolineUI->Init();
    StartOrTeach();
}

void TrampolineGameManager::Release() {
    _popCount = 0;
    _playerController->Release();
    _trampolineController->Release();
    _trampolineBalloonCreator->Release();
    _trampolineUI->Release();
    GameManager::Release();
}

void TrampolineGameManager::SetSlow(bool active) {
    TimeScale = active ? SLOW_TIME_SCALE : 1;
    Time::SetScale(TimeScale);
}

void TrampolineGameManager::PopBalloon(Ref<TrampolineBalloon> balloon) {
    // At the win the remaining balloons burst by themselves, and a touch in that time must not
    // give items or prizes.
    if (GAMESTATUS() == GAME_STATUS::SUCCESS) return;
    const TrampolineBalloonType type = balloon->BalloonType();
    if (type == TrampolineBalloonType::itemslow) _playerController->OnItem(true);
    if (type == TrampolineBalloonType::itemwide) _trampolineController->OnItem(true);
    balloon->Pop();
    // Off the list, the balloon's area is free for the next top-up, and AllBalloonPop cannot pop
    // it a second time.
    _trampolineBalloonCreator->RemoveBalloon(balloon);
    if (IsTutorial) return;

    // The position can still be read after Pop, because the balloon is recycled only when its
    // closing animation ends.
    if (type == TrampolineBalloonType::balloon) GiveStarOrCoin(balloon->Object()->Position());
    // After an item too, or a sky full of items would stay empty.
    if (IsPlaying()) Run(TopUpSoon());
    // Only stars raise _popCount, so balloons that gave a coin or an item bring the win no closer.
    if (_popCount >= DBTrampolineGameData.balloonCount) {
        SetGameStatus(GAME_STATUS::SUCCESS);
        _trampolineBalloonCreator->AllBalloonPop();
    }
}

void TrampolineGameManager::GiveStarOrCoin(Vec2 at) {
    // A roll of 80 still gives a star, and 81 gives a coin.
    if (Random::Range(0, 100) >= STAR_PERCENT) {
        GameResultData.ADDCoin();
        _trampolineBalloonCreator->CreateCoin(at);
        return;
    }
    ++_popCount;
    GameResultData.ADDScore();
    // The gauge reads _popCount when the star lands, not when the balloon pops. If the 4th and 5th
    // stars are both in flight, the first to land already shows 5.
    _trampolineBalloonCreator->CreateStar(at, _trampolineUI->GaugePoint() + ABOVE_MARKER,
                                          {this, [this] { _trampolineUI->SetValue(_popCount); }});
}

Task TrampolineGameManager::TopUpSoon() {
    co_await Seconds(TOP_UP_DELAY);
    // Asked again because the game may have stopped during the wait. Several of these can be
    // pending; the first fills the sky, and the others then find nothing to add.
    if (IsPlaying()) _trampolineBalloonCreator->CreateBalloon();
}

void TrampolineGameManager::OnHit() {
    // The life is taken first, as its result decides between bringing the cat back and stopping.
    const bool hasLifeLeft = LoseLife();
    EndItems();
    _playerController->Fail();
    _trampolineController->SetUserInputActive(false);
    if (hasLifeLeft) {
        Run(BringCatBack());
    } else {
        SetGameStatus(GAME_STATUS::STOP);
    }
}

Task TrampolineGameManager::BringCatBack() {
    co_await Seconds(FALLEN_SECONDS);
    // The trampoline goes back to the middle at once, but takes input again only after a second.
    BackToStart(1);
    // The cat plays on only when its blinking is over.
    _playerController->Blink({this, [this] { _playerController->ContinuePlay(); }});
}

void TrampolineGameManager::BackToStart(float inputDelay) {
    _playerController->ContinueReady();
    _trampolineController->ContinueReady(inputDelay);
}

void TrampolineGameManager::EndItems() {
    _playerController->OnItem(false);
    _trampolineController->OnItem(false);
}

Task TrampolineGameManager::GameStart() {
    _trampolineController->Init();
    _playerController->Init();
    // Has to come before CreateBalloon: it clears the list and the counters that the new balloons
    // are counted with.
    _trampolineBalloonCreator->Init();
    _trampolineBalloonCreator->CreateBalloon();
    co_await EndOfFrame();
    BackToStart();
    _trampolineUI->ShowInfo();
    co_await Countdown();

    Extension::Play("narr_kitten_58");
    SetGameStatus(GAME_STATUS::PLAY);
    _trampolineUI->ShowGauge();
    _playerController->ContinuePlay();
}

Task TrampolineGameManager::GameTutorial() {
    // Set before any balloon exists, so that popping one in the tutorial gives no prize, top-up or
    // win.
    IsTutorial = true;
    co_await Seconds(1);
    WriteStatus(GAME_STATUS::PLAY);
    _playerController->Init();
    _playerController->ContinuePlay();
    _trampolineController->Init();
    // The child cannot drag yet; TeachDragging turns the input on.
    _trampolineController->SetUserInputActive(false);
    _trampolineBalloonCreator->Init();
    _trampolineBalloonCreator->CreateBalloonTutorial();
    co_await Until([this] { return _playerController->JumpCount > 1; });
    co_await Seconds(1);
    // Waits until the cat is low before TeachDragging stops it in the air.
    co_await Until([this] { return _playerController->Object()->LocalPosition().y < FREEZE_BELOW_Y; });

    co_await TeachDragging();
    co_await Seconds(1);

    WriteStatus(GAME_STATUS::TUTORIAL);  // the next landing is the last
    _trampolineController->Completed();
    co_await Seconds(1);
    Extension::Play("narr_kitten_67_edit");
    co_await Seconds(3);
    // Cleared before the restart, because CreateBalloon does nothing while it is set.
    IsTutorial = false;
    SetGameStatus(GAME_STATUS::RESTART);
}

/// The cat hangs in the air until the child has dragged the trampoline to the left.
Task TrampolineGameManager::TeachDragging() {
    _trampolineController->SetUserInputActive(true);
    Extension::Play("narr_kitten_57");
    _playerController->SetPhysic(false);
    GameDim::FadeIn(_dim, DIM_ALPHA, DIM_SECONDS);
    _handDrag->SetActive(true);
    // Watches the trampoline itself and not its target, which runs ahead of it while it glides.
    co_await Until([this] { return _trampolineController->Object()->LocalPosition().x < DRAGGED_ENOUGH_X; });

    _handDrag->SetActive(false);
    // Input goes off before the target is moved, or a finger still dragging would pull it away
    // from the aiming place.
    _trampolineController->SetUserInputActive(false);
    co_await Tween::LocalMoveX(_trampolineController->Target(), AIMING_X, 0.1f);
    GameDim::FadeOut(_dim, DIM_SECONDS);
    // The cat falls again only now, with the target already in its place.
    _playerController->SetPhysic(true);
}

Task TrampolineGameManager::GameContinueAfterADS() {
    RegainLife();
    BackToStart();
    // Here the blinking has no follow-up; the cat is let go after the countdown instead.
    _playerController->Blink();
    _trampolineBalloonCreator->CreateBalloon();  // a top-up that fell due after the last life was dropped
    co_await Seconds(CONTINUE_PAUSE);
    co_await Countdown();
    SetGameStatus(GAME_STATUS::PLAY);
    _playerController->ContinuePlay();
}

Task TrampolineGameManager::GameRestart() {
    co_await CoverAndRelease();
    BackToStart();
    _trampolineUI->Init();
    _trampolineUI->ShowInfo();
    Extension::Play("bgm_trampoline");
    co_await UncoverAndStart();
}

Task TrampolineGameManager::GameCompleted() {
    GameSuccessSave();
    EndItems();
    _trampolineController->Completed();
    co_await Frames(FRAMES_BEFORE_LAST_LANDING);
    // Bounce sets the flag at the cat's first landing after the win, while Completed keeps the
    // trampoline under it.
    co_await Until([this] { return _trampolineController->FinishLand; });
    DEffectManager::Instance()->PlayInatantiate("trampoline/07_full_pop", "tram_2_particle");
    co_await Seconds(1);
    // The shared ending comes last, a second after the effect has started.
    co_await GameManager::GameCompleted();
}

}  // namespace Tuvani::Velvetpaw
