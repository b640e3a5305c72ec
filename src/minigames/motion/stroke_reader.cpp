/*
 * Reads a stroke's shape from its points and the box round them. Begin starts a new list, and
 * Extend adds points and classifies again once the box has changed by threshold since the last
 * reading, so the shape can change while the finger moves.
 */
#include "minigames/motion/stroke_reader.h"

#include "foundation/common/numbers.h"

namespace Tuvani::Velvetpaw {
namespace {

using enum MOTION_STATUS;

constexpr float POINT_SPACING = 0.1f;
constexpr float SMALLEST_STROKE = 0.5f;
constexpr float LOWEST_ARROW = 0.5f;
/// A box this many times as wide as high holds a shaky line, and no arrow.
constexpr float FLAT_RATIO = 4;
/// From then on an arrow stays one, though its second leg may pass the end of its first.
constexpr size_t SETTLED_POINTS = 10;
constexpr size_t MOST_POINTS = 200;

}  // namespace

Color ColorOf(MOTION_STATUS shape) {
    constexpr std::array COLORS{"FFFFFF", "FF376A", "00C0FF", "FFF000", "0AFF4F"};
    return DCommon::GetHTMLColor(COLORS.at(static_cast<size_t>(shape)));
}

void StrokeReader::Begin(Vec2 point) {
    _points = {point};
    _checkMotionStatus = NONE;
}

bool StrokeReader::Extend(Vec2 point) {
    const size_t beforeLast = std::max<size_t>(_points.size(), 2) - 2;
    if (_points.empty() || Distance(point, _points[beforeLast]) > POINT_SPACING) _points.push_back(point);

    const Vec2 size = Size();
    if (Length(size) <= SMALLEST_STROKE) {
        _checkMotionStatus = NONE;
        return true;
    }
    if (Distance(size, _line_last) < threshold) return false;

    _checkMotionStatus = Classify(size);
    _line_last = size;
    return true;
}

Vec2 StrokeReader::Size() const {
    Rect box{_points.front(), _points.front()};
    for (const Vec2& point : _points) box = box.Union({point, point});
    return box.Size();
}

MOTION_STATUS StrokeReader::Classify(Vec2 size) const {
    if (_points.size() > MOST_POINTS) return NONE;
    if (size.x > size.y * FLAT_RATIO) return WIDTH;

    if (_points.size() > SETTLED_POINTS) {
        const float rise = _points.back().y - _points[_points.size() - 2].y;
        // The last step decides: a caret whose newest point is higher than the one before turns to
        // NONE, while a level or falling step keeps it.
        if (_checkMotionStatus == UPARROW) return rise > 0 ? NONE : UPARROW;
        if (_checkMotionStatus == DOWNARROW) return rise < 0 ? NONE : DOWNARROW;
    }
    // The box has changed in width but not in height, which is taken for a turn. Drawing from (0,
    // 2) to (1, 0) and on to (2, 1) keeps the height at 2, and the start lies above the end,
    // giving DOWNARROW.
    const bool hasTurnedBack = size.y > LOWEST_ARROW && size.y == _line_last.y;
    if (hasTurnedBack) return _points.front().y > _points.back().y ? DOWNARROW : UPARROW;
    return size.x > size.y ? WIDTH : HEIGHT;
}

}  // namespace Tuvani::Velvetpaw
