/*
 * Draws the stroke under the finger and reports its shape to the game. A touch runs from OnPress
 * through OnDrag to OnRelease, while _stroke collects the points and tells the shape; LineHide
 * ends the drawing, whether the stroke was finished, cancelled or interrupted. The level's weights
 * for picking a monster's marks are held here too, so Init must run before marks are drawn from
 * them.
 */
#include "minigames/motion/motion_engine.h"

#include "engine/core/application.h"
#include "engine/render/line_renderer.h"
#include "minigames/motion/motion_game_manager.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr const char* DRAW_SOUND = "motion_1_draw";
constexpr float FADE_SECONDS = 0.25f;
constexpr float OPAQUE_LENGTH = 2;
constexpr int CANCEL_FRAMES = 2;

}  // namespace

REGISTER_COMPONENT(MotionEngine);

void MotionEngine::Describe(Fields& fields) {
    DTouchEventHandler::Describe(fields);
    fields("line", _line)("bgLine", _bgLine)("circle", _circle)("tail", _tail)("threshold", _stroke.threshold);
}

void MotionEngine::Awake() {
    Application::OnFocusChanged().Add(this, [this](bool focused) {
        // Coming back to the game clears a stroke that was still under way.
        if (focused) LineHide();
    });
}

void MotionEngine::Init() {
    const DBMotionGameData& level = MotionGameManager::instance()->DBMotionGameData();
    _motionRandomDictionary = {{MOTION_STATUS::WIDTH, level.motion_width},
                               {MOTION_STATUS::HEIGHT, level.motion_height},
                               {MOTION_STATUS::UPARROW, level.motion_uparrow},
                               {MOTION_STATUS::DOWNARROW, level.motion_downarrow}};
}

MOTION_STATUS MotionEngine::GetMotionStatus() const {
    int total = 0;
    for (const auto& [shape, weight] : _motionRandomDictionary) total += weight;
    // With weights 5, 3, 1 and 1, taken in that order, a draw of 6 goes to 1 and then to -2, which
    // picks the second shape.
    int draw = Random::Range(0, total);
    for (const auto& [shape, weight] : _motionRandomDictionary) {
        draw -= weight;
        if (draw < 0) return shape;
    }
    return MOTION_STATUS::WIDTH;
}

void MotionEngine::SetMotionEnable(bool active) {
    if (!_line->points.empty()) LineHide();
    SetEnable(active);
}

void MotionEngine::LineCancel() {
    // Makes OnRelease drop the stroke without reporting a shape; the next press clears it.
    _iscancel = true;
    SetMotionEnable(false);
    Stream::AfterFrames(this, CANCEL_FRAMES, [this] { SetMotionEnable(true); });
    LineHide();
}

void MotionEngine::LineHide() {
    Extension::Stop(DRAW_SOUND);
    _touchStatus = TOUCH_STATUS::NONE;
    _circle->SetActive(false);
    _tail->SetActive(false);
    _lineTweener.Kill();
    _lineTweener = Tween::Value(this, 1, 0, FADE_SECONDS, [this](float alpha) { SetLineAlpha(alpha); });
    // The points go only when the fade is over, or there would be no line left to fade.
    _lineTweener.OnComplete(this, [this] { _line->points = _bgLine->points = {}; });
}

void MotionEngine::OnPress(Vec2 position) {
    _iscancel = false;
    // A fade left over from the last stroke would empty the new line when it ended.
    _lineTweener.Kill();
    _stroke.Begin(position);
    _line->points = _bgLine->points = _stroke.Points();
    FollowFinger(position);
    _tail->SetActive(true);
    _touchStatus = TOUCH_STATUS::PRESS;
    if (!Extension::IsPlaying(DRAW_SOUND)) Extension::Play(DRAW_SOUND);
}

void MotionEngine::OnDrag(Vec2 position) {
    if (_stroke.Extend(position)) {
        _bgLine->points = _stroke.Points();
        _line->startColor = _line->endColor = ColorOf(_stroke.Shape());
        // Comes after the colour, whose own alpha would overwrite it. A stroke of size 0.5 gets
        // alpha 0.25, and from 2 on it is opaque.
        SetLineAlpha(std::min(1.f, Length(_stroke.Size()) / OPAQUE_LENGTH));
    }
    _line->points = _stroke.Points();
    FollowFinger(position);
    MotionGameManager::instance()->MotionReady();
    _touchStatus = TOUCH_STATUS::HOLD;
}

void MotionEngine::OnRelease(Vec2) {
    if (_iscancel) return;
    LineHide();
    // LineHide leaves _stroke alone, so the shape can still be read here.
    _motionStatus = _stroke.Shape();
    MotionGameManager::instance()->MotionCompleted(_motionStatus);
}

void MotionEngine::FollowFinger(Vec2 position) {
    _circle->SetPosition(position);
    _tail->SetPosition(position);
    _circle->SetActive(true);
}

void MotionEngine::SetLineAlpha(float alpha) {
    for (const auto& line : {_line, _bgLine}) line->startColor.a = line->endColor.a = alpha;
}

}  // namespace Tuvani::Velvetpaw
