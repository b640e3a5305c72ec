#pragma once

#include "engine/render/picture.h"
#include "engine/tween/tween.h"
#include "foundation/library.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Tuvani::Velvetpaw {

/// A bar with a marker that shows how far the game has come. An upright one slides in from the left edge of the screen,
/// a level one from the top.
class GameGauge : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Show() { SlideIn(); }
    virtual void Hide() { SlideOut(); }
    /// Empties it. Harmless before Init.
    virtual void Release() = 0;

    Ref<engine::RectTransform> RectTransform() const;
    /// The marker.
    Ref<SceneObject> Point() const { return _point; }

    /// "gauge_icon_<name>" of the games' common atlas.
    static Picture Icon(std::string_view name);
    static Picture PlayCatIcon();

protected:
    /// Its anchored positions along the way that it slides.
    struct Slide {
        bool isUpright;
        float hidden;
        float shown;
    };

    static constexpr float MARKER_SECONDS = 0.25f;

    explicit GameGauge(Slide slide) : _slide(slide) {}

    Tween SlideIn();
    Tween SlideOut();
    /// Off the screen, at once.
    void PutAway();
    /// The marker's local position at this share of the way.
    Vec2 PointAt(float share) const;
    void MovePoint(float share, float seconds);

    Ref<Image> _fill;

private:
    Tween SlideTo(float position);

    Slide _slide;
    Ref<SceneObject> _startPivot;
    Ref<SceneObject> _endPivot;
    Ref<SceneObject> _point;
};

}  // namespace Tuvani::Velvetpaw
