#pragma once

#include "foundation/library.h"

namespace Tuvani::Velvetpaw::RunGame {

/// The kind of a thing on the course, and of the marker that stands for it.
BOOST_DEFINE_ENUM_CLASS(RUNOBJECT_TYPE, JELLY_SMALL, JELLY_BIG, OBSTACLE_SMALL, OBSTACLE_BIG, COIN, PLATFORM, BOX, ITEM)

/// What a power-up item gives, by its index.
enum class PowerUp { Giant, Pompitto, Magnet, Speed };
constexpr int POWER_UP_COUNT = 4;
constexpr int JELLY_COLOUR_COUNT = 3;

/// The tags by which the colliders tell each other apart.
namespace Tags {
constexpr std::string_view OBSTACLE = "Toy";
constexpr std::string_view ITEM = "Item";
constexpr std::string_view PLATFORM = "Platform";
constexpr std::string_view GROUND = "Boundary";
}  // namespace Tags

constexpr bool IsJelly(RUNOBJECT_TYPE type) {
    return type == RUNOBJECT_TYPE::JELLY_SMALL || type == RUNOBJECT_TYPE::JELLY_BIG;
}

constexpr bool IsObstacle(RUNOBJECT_TYPE type) {
    return type == RUNOBJECT_TYPE::OBSTACLE_SMALL || type == RUNOBJECT_TYPE::OBSTACLE_BIG;
}

}  // namespace Tuvani::Velvetpaw::RunGame
