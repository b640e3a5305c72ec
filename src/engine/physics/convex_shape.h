#pragma once

#include <functional>
#include <optional>

#include "engine/physics/collider.h"

class b2Shape;

/// Shape tests on pieces in the world, done by Box2D. Pieces too small to have an inside touch nothing.
namespace engine::ConvexShape {

/// Calls `use` with the piece as a Box2D shape, unless it is too small.
void With(const ConvexPiece& piece, const std::function<void(const b2Shape&)>& use);

bool Overlap(std::span<const ConvexPiece> first, std::span<const ConvexPiece> second);
/// How far along the line from `from` to `to` it first enters a piece, as a fraction.
std::optional<float> Cast(std::span<const ConvexPiece> pieces, Vec2 from, Vec2 to);

}  // namespace engine::ConvexShape
