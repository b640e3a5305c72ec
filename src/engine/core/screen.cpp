/*
 * Keeps the size of the drawing surface for one run, starting from the engine's options, and
 * invokes an event when Resize changes it.
 */
#include "engine/core/screen.h"

#include "engine/core/engine.h"
#include "engine/core/per_run.h"

namespace engine::Screen {
namespace {

struct Surface {
    int width = Engine::Options().width;
    int height = Engine::Options().height;
    Event<> onResized;
};

}  // namespace

int Width() { return PerRun<Surface>().width; }
int Height() { return PerRun<Surface>().height; }
Vec2 Size() { return {Width(), Height()}; }
float Aspect() { return Size().x / Size().y; }
Event<>& OnResized() { return PerRun<Surface>().onResized; }

void Resize(int width, int height) {
    Surface& surface = PerRun<Surface>();
    // A repeated size returns here too, so listeners hear only of changes, and read the new size
    // when they do.
    if (width < 1 || height < 1 || (width == surface.width && height == surface.height)) return;
    surface.width = width;
    surface.height = height;
    surface.onResized.Invoke();
}

}  // namespace engine::Screen
