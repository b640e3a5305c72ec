/*
 * Slides a gauge along one axis and its marker between two pivots. An upright gauge changes only
 * its anchored x, a level one only its y. SlideIn, SlideOut and PutAway first kill the gauge's
 * running tween, so the latest call wins; the marker's tweens are separate.
 */
#include "minigames/frame/hud/game_gauge.h"

#include "engine/ui/image.h"
#include "minigames/frame/game_art.h"
#include "minigames/frame/game_scene.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float SLIDE_SECONDS = 1;

}  // namespace

void GameGauge::Describe(Fields& fields) {
    fields("fill", _fill)("startPivot", _startPivot)("endPivot", _endPivot)("point", _point);
}

Ref<RectTransform> GameGauge::RectTransform() const { return GetComponent<engine::RectTransform>(); }

Picture GameGauge::Icon(std::string_view name) { return GameArt::Common(fmt::format("gauge_icon_{}", name)); }

Picture GameGauge::PlayCatIcon() { return Icon(fmt::format("cat_{}", GameScene::GameInfoData().PlayCatType)); }

Tween GameGauge::SlideIn() { return SlideTo(_slide.shown).SetEase(Ease::OutBack); }

Tween GameGauge::SlideOut() { return SlideTo(_slide.hidden).SetEase(Ease::InBack); }

Tween GameGauge::SlideTo(float position) {
    Tween::Kill(Object());
    return _slide.isUpright ? Tween::AnchoredMoveX(Object(), position, SLIDE_SECONDS)
                            : Tween::AnchoredMoveY(Object(), position, SLIDE_SECONDS);
}

// Without the kill, a slide still running would pull the gauge back to its own target.
void GameGauge::PutAway() {
    Tween::Kill(Object());
    if (_slide.isUpright) return RectTransform()->SetAnchoredX(_slide.hidden);
    RectTransform()->SetAnchoredY(_slide.hidden);
}

Vec2 GameGauge::PointAt(float share) const {
    return glm::mix(_startPivot->LocalPosition(), _endPivot->LocalPosition(), std::clamp(share, 0.f, 1.f));
}

void GameGauge::MovePoint(float share, float seconds) {
    Tween::Kill(_point);
    Tween::LocalMove(_point, PointAt(share), seconds);
}

}  // namespace Tuvani::Velvetpaw
