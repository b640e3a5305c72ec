#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/math.h"

/// Closed outlines, given by their corners in either direction. They may be concave, but must not cross themselves.
namespace engine::Outline {

std::vector<Vec2> OfRect(const Rect& rect);
std::vector<Vec2> OfEllipse(Vec2 radii, int corners);
/// Each point moved by `offset` and then taken through `to`.
std::vector<Vec2> Transformed(std::vector<Vec2> points, Vec2 offset, const Affine& to);

Rect Bounds(std::span<const Vec2> outline);
bool Contains(std::span<const Vec2> outline, Vec2 point);
/// Negative when the corners run clockwise.
float SignedArea(std::span<const Vec2> outline);
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> outline);

}  // namespace engine::Outline
