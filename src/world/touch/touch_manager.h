#pragma once

#include "foundation/singleton/singleton.h"

namespace Tuvani::Velvetpaw {

/// Names the layers of a world's colliders, and finds what lies at a point.
class TouchManager : public Singleton<TouchManager> {
public:
    static constexpr const char* LAYER_TARGET_A = "velvetpaw_target_a";  ///< the cats
    static constexpr const char* LAYER_TARGET_B = "velvetpaw_target_b";  ///< the toys' seat groups
    static constexpr const char* LAYER_TARGET_C = "velvetpaw_target_c";
    static constexpr const char* LAYER_TARGET_D = "velvetpaw_target_d";
    static constexpr const char* LAYER_TARGET_F = "velvetpaw_target_f";  ///< what shields the cats behind it

    /// The object whose collider holds the point, if any. No layer name means every layer.
    Ref<SceneObject> Raycast(Vec2 position, std::string_view layername) const;
};

}  // namespace Tuvani::Velvetpaw
