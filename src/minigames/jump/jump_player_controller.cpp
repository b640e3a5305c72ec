/*
 * Moves the cat over the tower and through its falls. A jump starts in OnJump, flies in JumpMoving
 * and ends in OnLand, which bounces on from a trampoline, finishes at the goal, goes idle, or
 * calls OnHit where there is no platform. A fall costs a life, puts the cat in a bubble and, if
 * the game goes on, floats it to a stable platform, where PopBubble leads back to OnLand. _isJump
 * and _isbubble block new jumps meanwhile. The object itself travels; its inner figure dips and
 * bobs.
 */
#include "minigames/jump/jump_player_controller.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton_player.h"
#include "engine/tween/tween.h"
#include "foundation/effects/d_effect_manager.h"
#include "minigames/jump/jump_bg.h"
#include "minigames/jump/jump_game_manager.h"
#include "minigames/jump/jump_platform_creator.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr const char* IDLE = "game02_jump/idle";
constexpr const char* JUMP = "game02_jump/jump";
constexpr const char* POP = "game02_jump/pop";

constexpr Vec2 GRID = JumpPlatformCreator::PlatFormOffset;
// Counted from the cat's own row, so four rows above it are built.
constexpr int ROWS_AHEAD = 5;
constexpr int ROWS_AHEAD_OF_TRAMPOLINE = 7;
constexpr float HINT_SECONDS = 4;

constexpr float CAMERA_ABOVE_CAT = 2;
constexpr float CAMERA_JUMP_SECONDS = 0.5f;
constexpr float CAMERA_RESCUE_SECONDS = 1;

constexpr float DIP_Y = -0.8f;
constexpr float DIP_SECONDS = 0.2f;
constexpr float BOB_Y = -0.25f;
constexpr float BOB_SECONDS = 0.5f;
constexpr float RESCUE_SECONDS = 2;
constexpr float SETTLE_SECONDS = 0.15f;
constexpr Vec2 BUBBLE_CENTRE{0, 1};
/// The share of the cat's "pop" animation after which its feet touch down.
constexpr float POP_TOUCHDOWN = 0.3f;

Ref<JumpPlatformCreator> Course() { return JumpGameManager::instance()->PlatformCreator(); }

std::optional<size_t> TailOf(CAT_TYPE cat) {
    using enum CAT_TYPE;
    // The position in this table is the index into _tails, so both must keep the same order: lemon
    // and cheese share tail 1. A cat that is not listed gets no tail.
    const std::vector<CAT_TYPE> wearers[] = {{strawberry, sherbet}, {lemon, cheese},        {orange, cookie},
                                             {forest, watermelon},  {mint, soda},           {blueberry, moon},
                                             {grape, milk, cream},  {clam, flower, rainbow}};
    for (size_t tail = 0; tail < std::size(wearers); ++tail) {
        if (std::ranges::count(wearers[tail], cat)) return tail;
    }
    return std::nullopt;
}

/// Follows a cat at this height.
void CameraMove(float catY, float duration) {
    const float y = catY + CAMERA_ABOVE_CAT;
    Tween::MoveY(Camera::Main()->Object(), y, duration);
    // Same height and duration as the camera, so the background keeps pace with it.
    JumpGameManager::instance()->JumpBg()->Jump(y, duration);
}

}  // namespace

REGISTER_COMPONENT(JumpPlayerController);

void JumpPlayerController::Describe(Fields& fields) {
    fields("skeleton", _skeleton)("bubbleSkeleton", _bubbleSkeleton)("tails", _tails);
    fields("jumppower", _jumppower)("jumpduration", _jumpduration)("jumpEase", _jumpEase);
}

void JumpPlayerController::Init() {
    if (const auto tail = TailOf(GameScene::GameInfoData().PlayCatType)) _tail = _tails.at(*tail);
    // No blending from idle to jump, so the jump pose starts at once.
    _skeleton->SetMix(IDLE, JUMP, 0);
    Reset();
    OnIdle();
}

void JumpPlayerController::Reset() {
    _isJump = _isbubble = false;
    // The cat starts on the ground, one row below row 0, at y = -2.25. The first jump then leads
    // to row 0 by the same sum as later ones.
    _currentStep = -1;
    _currentColumn = JumpCourse::MIDDLE_COLUMN;
    _currentPlatform = {};
    Object()->SetLocalPosition({0, -GRID.y});
    _bubbleSkeleton->Host().Object()->SetActive(false);
    ResetFigure();
    OnNotouchGuide(false);
}

void JumpPlayerController::Update() {
    if (Input::GetKeyDown(Key::Right)) JumpRight();
    if (Input::GetKeyDown(Key::Left)) JumpLeft();
}

void JumpPlayerController::OnIdle() {
    ShowTail(true);
    _skeleton->SetAnimation(0, IDLE, true);
    OnNotouchGuide(true);
}

void JumpPlayerController::OnNotouchGuide(bool active) {
    // Drops the running timer first, so each call starts the wait again and two hints do not
    // overlap.
    _notouchDisable.Dispose();
    if (!active) return;
    _notouchDisable = Stream::Interval(this, HINT_SECONDS, [this] {
        Extension::Play("jump_2_cat_guide");
        _skeleton->SetAnimation(0, "game02_jump/scratch", false);
        // Scratching does not loop, so idle is queued to follow it.
        _skeleton->AddAnimation(0, IDLE, true);
    });
}

void JumpPlayerController::OnJump(int nextColumn) {
    // Taps are dropped, not stored, while the cat is in the air, falling or in the bubble.
    if (!JumpGameManager::instance()->IsPlaying() || _isJump || _isbubble) return;
    // Must come before GetPlatform, which throws for a row that is not built yet.
    Course()->PlatformSyncCreate(_currentStep, ROWS_AHEAD);

    const int nextRow = _currentStep + 1;
    // One column right of the middle and row 4 give (1.5, 9). A column without a platform is still
    // a valid target: the cat flies there and falls.
    Vec2 target = GRID * Vec2(nextColumn - JumpCourse::MIDDLE_COLUMN, nextRow);
    const auto platform = Course()->GetPlatform(nextRow, nextColumn);
    // On the goal it lands beside the reward.
    if (platform && platform->PlatformType == JumpPlatform::Kind::Goal) target.x = target.x < 0 ? -GRID.x : GRID.x;
    JumpMoving(target, nextRow, nextColumn);
}

void JumpPlayerController::JumpMoving(Vec2 target, int nextRow, int nextColumn) {
    _isJump = true;  // also when the bubble has put it down on a trampoline
    OnNotouchGuide(false);
    CameraMove(target.y, CAMERA_JUMP_SECONDS);
    PlayEffect("jump/01_mini_spread_burst", Figure()->Position());
    // Leaving cancels the burst of the old platform. On the ground there is none, so the reference
    // is empty.
    if (_currentPlatform) _currentPlatform->LandSoundStop();

    _skeleton->SetAnimation(0, JUMP, false);
    // Compares with the place before the jump, so it has to run before the tween moves the object.
    _skeleton->SetFlipX(target.x > Object()->Position().x);
    Extension::Play("jump_2_cat_jump_meow");
    Extension::Play("jump_2_cat_jump");

    // Step, column and platform change only on arrival. Until then they describe the platform the
    // cat has left.
    Tween::Jump(Object(), target, _jumppower, 1, _jumpduration).SetEase(_jumpEase).OnComplete(this, [=, this] {
        _currentStep = nextRow;
        _currentColumn = nextColumn;
        _currentPlatform = Course()->GetPlatform(nextRow, nextColumn);
        OnLand();
    });
}

void JumpPlayerController::OnLand() {
    // _isJump stays true during the fall; the landing after the rescue clears it.
    if (!_currentPlatform) return OnHit();
    PlayEffect("jump/02_mini_live_splash", _currentPlatform->Object()->Position(), "jump_2_bubble_step");
    _currentPlatform->Land();

    if (_currentPlatform->ItemIndex == JumpPlatform::Item::Trampoline) {
        // Builds the rows up to the target before it is looked up. The cat then flies on without a
        // call to SetStep, so the gauge moves when the bounce is over, and _isJump keeps taps out
        // in between.
        Course()->PlatformSyncCreate(_currentStep, ROWS_AHEAD_OF_TRAMPOLINE);
        const auto safe = Course()->GetTrampolineSafePlatform(_currentStep);
        return JumpMoving(safe->Object()->Position(), safe->Row, safe->Column);
    }
    JumpGameManager::instance()->SetStep(_currentStep);
    // Returns with _isJump still true, so no further jump can start from the goal.
    if (_currentPlatform->PlatformType == JumpPlatform::Kind::Goal) return OnEnd();
    _isJump = false;
    OnIdle();
}

void JumpPlayerController::OnEnd() {
    OnNotouchGuide(false);
    Extension::Play("jump_2_cat_finish");
    _skeleton->SetAnimation(0, "game02_jump/joy", true);
}

void JumpPlayerController::OnHit() {
    OnNotouchGuide(false);
    // Set before the dip, so taps are shut out from the first moment of the fall.
    _isbubble = true;
    Extension::Play("jump_2_cat_jump_fall");
    // Two yoyo loops take the figure down to -0.8 and back up. The life is lost only after that.
    Tween::LocalMoveY(Figure(), DIP_Y, DIP_SECONDS).SetLoops(2, LoopType::Yoyo).OnComplete(this, [this] {
        const auto manager = JumpGameManager::instance();
        manager->OnHit();
        CatchInBubble();
        // The manager has to take the life first, since that decides the status. On STOP the cat
        // stays bobbing in its bubble, until OnContinueReady moves it if the player goes on.
        if (manager->GAMESTATUS() != GAME_STATUS::STOP) FloatToSafety();
    });
}

void JumpPlayerController::CatchInBubble() {
    ShowTail(false);
    PlayEffect("jump/06_mini_spread_bust", Object()->Position(), "jump_2_big_bubble_01");
    _bubbleSkeleton->Host().Object()->SetActive(true);
    _bubbleSkeleton->SetAnimation(0, "idle", true);
    _skeleton->SetAnimation(0, "game02_jump/bubble", true);
    // Bobs without end, so it has to be killed before the figure can rest. It moves the figure and
    // not the object, which leaves the object free to float at the same time.
    Tween::LocalMoveY(Figure(), BOB_Y, BOB_SECONDS).SetLoops(-1, LoopType::Yoyo);
}

void JumpPlayerController::FloatToSafety() {
    // Replaces _currentPlatform, which is empty after a fall through air, so it must run before
    // the next line reads it.
    ChangeSavePlatform();
    const Vec2 target = _currentPlatform->Object()->Position();
    Extension::Play("jump_2_big_bubble_02");
    CameraMove(target.y, CAMERA_RESCUE_SECONDS);
    Tween::Move(Object(), target, RESCUE_SECONDS).OnComplete(this, [this] {
        PlayEffect("jump/08_mini_spread_burst", Object()->Position() + BUBBLE_CENTRE);
        // Stops the bobbing wherever it is; the short tween then brings the figure level with the
        // platform before the bubble pops.
        Tween::Kill(Figure());
        Tween::LocalMoveY(Figure(), 0, SETTLE_SECONDS).OnComplete(this, [this] { PopBubble(); });
    });
}

void JumpPlayerController::ChangeSavePlatform() {
    // Looks at the row above the fall as well. That row exists, because the jump that led here had
    // built rows beyond its target. The new step may be the same row or the next one.
    _currentPlatform = Course()->GetSafePlatform(_currentStep, _currentColumn);
    _currentStep = _currentPlatform->Row;
    _currentColumn = _currentPlatform->Column;
    Course()->PlatformSyncCreate(_currentStep, ROWS_AHEAD);
}

void JumpPlayerController::PopBubble() {
    Extension::Play("jump_2_big_bubble_03");
    Extension::Play("jump_2_cat_land");
    _bubbleSkeleton->SetAnimation(0, "pop", false).OnComplete({this, [this] {
                                                                   _bubbleSkeleton->Host().Object()->SetActive(false);
                                                               }});
    // The cat lands before its animation ends: if "pop" lasts 1 second, OnLand runs after 0.3. It
    // counts as a normal landing, so the item is used and the step is reported.
    const float seconds = _skeleton->SetAnimation(0, POP, false).Duration();
    Tween::DelayedCall(this, seconds * POP_TOUCHDOWN, [this] {
        _isbubble = false;
        OnLand();
    });
}

void JumpPlayerController::OnContinueReady() {
    ChangeSavePlatform();
    // Set at once, with a camera move of no duration, where FloatToSafety takes two seconds. The
    // bubble stays closed until OnContinuePlay.
    Object()->SetPosition(_currentPlatform->Object()->Position());
    CameraMove(Object()->Position().y, 0);
}

void JumpPlayerController::OnContinuePlay() {
    PlayEffect("jump/08_mini_spread_burst", Object()->Position() + BUBBLE_CENTRE);
    // Ends the bobbing left over from CatchInBubble, which would otherwise go on after the bubble
    // is gone.
    ResetFigure();
    PopBubble();
}

void JumpPlayerController::ShowTail(bool shown) {
    if (_tail) _tail->SetActive(shown);
}

Ref<SceneObject> JumpPlayerController::Figure() const { return _skeleton->Host().Object(); }

void JumpPlayerController::ResetFigure() {
    // The tween goes first, or it would move the figure away from the place set next.
    Tween::Kill(Figure());
    Figure()->SetLocalPosition({0, 0});
}

}  // namespace Tuvani::Velvetpaw
