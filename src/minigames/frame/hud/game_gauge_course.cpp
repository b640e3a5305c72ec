/*
 * Shows a share from 0 to 1 as fill and marker. The height gauge eases both over MARKER_SECONDS,
 * while the width gauge sets them at once, since OnGuadePlay can feed it in every frame.
 */
#include "minigames/frame/hud/game_gauge_course.h"

#include "data/user_control.h"
#include "engine/ui/image.h"
#include "minigames/frame/game_manager.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(GameGaugeHeight);
REGISTER_COMPONENT(GameGaugeWidth);

void GameGaugeCourse::Describe(Fields& fields) {
    GameGauge::Describe(fields);
    fields("startImage", _startImage)("endImage", _endImage);
}

void GameGaugeCourse::Init() {
    // A negative result means that no box waits, and the end shows "gauge_icon_goal"; a 2 shows
    // "gauge_icon_box_2".
    const int box = UserControl::UserData().ContentSelectData.CheckTakeGiftItem();
    SetImage(PlayCatIcon(), Icon(box < 0 ? "goal" : fmt::format("box_{}", box)));
    PutAway();
    SetValue(0);
}

void GameGaugeCourse::SetImage(Picture start, Picture end) {
    _startImage->picture = start;
    _endImage->picture = end;
}

void GameGaugeCourse::Show() {
    // Emptied before it slides in, not after: the cat may be on its way by then.
    SetValue(0);
    PutAway();
    SlideIn();
}

void GameGaugeCourse::Release() {
    SetValue(0);
    PutAway();
}

void GameGaugeHeight::SetValue(float value) {
    Tween::Fill(_fill, std::clamp(value, 0.f, 1.f), MARKER_SECONDS);
    MovePoint(value, MARKER_SECONDS);
}

void GameGaugeWidth::SetValue(float value) {
    _fill->fillAmount = std::clamp(value, 0.f, 1.f);
    Point()->SetLocalPosition(PointAt(value));
}

void GameGaugeWidth::OnGuadePlay(std::function<float()> progress) {
    // An earlier subscription goes first, or two progress functions would compete for the marker.
    _disposable.Dispose();
    _disposable = Stream::EveryUpdate(this, [this, progress] {
        if (GameManager::Instance()->IsPlaying()) SetValue(progress());
    });
}

void GameGaugeWidth::Release() {
    // The subscription ends before the gauge is emptied, or the next update during play would fill
    // it again.
    _disposable.Dispose();
    GameGaugeCourse::Release();
}

}  // namespace Tuvani::Velvetpaw
