#pragma once

namespace engine {

/// The places in a frame where the engine's subjects do their work, in order.
enum class Phase {
    Input,
    UiEvents,
    Network,
    // start hooks
    Physics,       ///< once for each fixed step that is due, after the fixed hooks
    AfterPhysics,  ///< once a frame, whether or not a step was due
    // per-frame hooks, timed steps, streams
    Navigation,
    Tweens,
    Skeletons,
    // late hooks, late streams
    Layout,
    Particles,
    Audio,
    // drawing, end-of-frame steps, destruction, scene change
    Commit,
    Count,
};

/// Gives a subject its place in every frame: `const FrameHook hook{Phase::Tweens, UpdateTweens};` in its .cpp file.
/// Hooks of one phase run in no particular order.
struct FrameHook {
    FrameHook(Phase phase, void (*work)());
};

}  // namespace engine
