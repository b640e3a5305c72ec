#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

/// The surface that is drawn on. Screen positions are its pixels, from the bottom left.
namespace engine::Screen {

int Width();
int Height();
Vec2 Size();
/// Width over height.
float Aspect();

/// For the host.
void Resize(int width, int height);
Event<>& OnResized();

}  // namespace engine::Screen
