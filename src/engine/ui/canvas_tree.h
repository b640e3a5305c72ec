#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"

/// The two walks over the objects of a canvas, which must agree on what shows where.
namespace engine::CanvasTree {

void Draw(const SceneObject& canvas, DrawList& list);
Ref<Graphic> Hit(const SceneObject& canvas, Vec2 worldPoint);

}  // namespace engine::CanvasTree
