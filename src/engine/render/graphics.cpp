#include "engine/render/graphics.h"

#include "engine/core/screen.h"
#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/scene/scenes.h"

namespace engine::Graphics {
namespace {

/// How often the pages round the view are looked for, so that they are read before they scroll into it.
constexpr int FRAMES_BETWEEN_LOOKS_AHEAD = 15;

struct State {
    std::function<std::unique_ptr<RenderDevice>()> makeDevice;  // declared first: it may own the device's context
    std::unique_ptr<RenderDevice> device;
    bool hasTried = false;
    std::string lastScene;
    int framesToLookAhead = 0;
};

RenderDevice* ReadyDevice() {
    State& state = PerRun<State>();
    if (state.makeDevice && !std::exchange(state.hasTried, true)) state.device = state.makeDevice();
    if (state.device && state.lastScene != Scenes::ActiveName()) {
        state.lastScene = Scenes::ActiveName();
        state.device->FreeUnusedTextures();
        state.framesToLookAhead = 0;
    }
    return state.device.get();
}

std::vector<RenderPass> FramePasses(const DrawOrder& order) {
    std::vector<RenderPass> passes;
    for (const Ref<Camera>& camera : Camera::All()) {
        if (!HasArea(camera->PixelRect()) || !HasArea(camera->WorldRect())) continue;
        passes.push_back(order.CameraPass(*camera, camera->WorldRect(), camera->PixelRect()));
        // A desktop may show what is behind a window's transparent pixels.
        if (passes.back().clear) passes.back().clear->a = 1;
    }
    order.AddOverlayPasses({{0, 0}, Screen::Size()}, passes);
    return passes;
}

std::vector<RenderPass> FramePasses(const RenderDevice* device) {
    return FramePasses(DrawOrder(Scenes::Top(), !device || device->DrawsSolidFirst()));
}

/// The pages that each camera would draw of the views round its own, at the same scale.
std::vector<PageNear> PagesAround(const DrawOrder& order) {
    std::vector<PageNear> pages;
    for (const Ref<Camera>& camera : Camera::All()) {
        const Rect view = camera->WorldRect();
        const Rect viewport = camera->PixelRect();
        if (!HasArea(viewport) || !HasArea(view)) continue;
        order.AddPagesSeen(*camera, {view.min - view.Size(), view.max + view.Size()},
                           {viewport.min - viewport.Size(), viewport.max + viewport.Size()}, pages);
    }
    return pages;
}

/// Has the frame's new pages read beside the main thread, and now and then those that may soon come into view.
void Prefetch(RenderDevice& device, const DrawOrder& order, std::span<const RenderPass> frame) {
    device.Prefetch(frame, true);
    int& frames = PerRun<State>().framesToLookAhead;
    if (frames-- > 0) return;
    frames = FRAMES_BETWEEN_LOOKS_AHEAD;
    device.PrefetchNear(PagesAround(order));
}

int DrawCalls(std::span<const RenderPass> passes) {
    int calls = 0;
    for (const RenderPass& pass : passes) calls += std::ssize(pass.batches);
    return calls;
}

}  // namespace

void InstallDevice(std::function<std::unique_ptr<RenderDevice>()> makeDevice) {
    State& state = PerRun<State>();
    state.device.reset();
    state = {std::move(makeDevice)};
}

int DrawFrame() {
    RenderDevice* device = ReadyDevice();
    if (!device) return 0;
    const DrawOrder order(Scenes::Top(), device->DrawsSolidFirst());
    const std::vector<RenderPass> passes = FramePasses(order);
    Prefetch(*device, order, passes);
    device->DrawToWindow(passes);
    return DrawCalls(passes);
}

Screenshot CaptureFrame() {
    RenderDevice* device = ReadyDevice();
    if (!device) return {};
    const std::vector<RenderPass> passes = FramePasses(device);
    return {device->DrawToTexture(passes, Screen::Width(), Screen::Height()), DrawCalls(passes)};
}

TexturePtr CaptureView(const Camera& camera, const Rect& view, int width, int height) {
    RenderDevice* device = ReadyDevice();
    if (!device) return nullptr;
    RenderPass pass =
        DrawOrder(Scenes::Top(), device->DrawsSolidFirst()).CameraPass(camera, view, {{0, 0}, Vec2(width, height)});
    pass.clear = camera.backgroundColor;
    return device->DrawToTexture({&pass, 1}, width, height);
}

std::int64_t CountShadedFragments() {
    RenderDevice* device = ReadyDevice();
    return device ? device->CountShaded(FramePasses(device), Screen::Width(), Screen::Height()) : 0;
}

int CountDrawCalls() { return DrawCalls(FramePasses(PerRun<State>().device.get())); }

}  // namespace engine::Graphics
