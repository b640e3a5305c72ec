/*
 * Runs the frame: Update takes world hooks, subjects' phases and waiting steps and streams through
 * one fixed order, with drawing after the audio, and destruction and scene changes after drawing.
 * FrameHook fills the table of phases, which lasts across runs, while AtEngineStop collects calls
 * that are used up when a run ends or the next begins.
 */
#include "engine/core/engine.h"

#include "engine/core/application.h"
#include "engine/core/frame.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using Work = void (*)();

EngineOptions currentOptions;
bool isRunning = false;

// A static inside the function is built on first use, so hooks that are static objects of other
// .cpp files can register whatever the order of initialization.
std::vector<Work>& HooksOf(Phase phase) {
    static std::array<std::vector<Work>, static_cast<size_t>(Phase::Count)> hooks;
    return hooks[static_cast<size_t>(phase)];
}

std::vector<Work>& StopCalls() {
    static std::vector<Work> calls;
    return calls;
}

// The latest call runs first. Each is taken off the list before it runs, so it may register
// another, which the loop then also runs.
void DropRunState() {
    while (!StopCalls().empty()) {
        const Work call = StopCalls().back();
        StopCalls().pop_back();
        call();
    }
}

void RunPhases(std::initializer_list<Phase> phases) {
    for (const Phase phase : phases) {
        // Guarded for each hook, so one that throws does not keep the others from running.
        for (const Work work : HooksOf(phase)) Guarded(work);
    }
}

void Reach(Moment moment) {
    ResumeSteps(moment);
    Stream::Deliver(moment);
}

}  // namespace

FrameHook::FrameHook(Phase phase, Work work) { HooksOf(phase).push_back(work); }

void AtEngineStop(Work call) { StopCalls().push_back(call); }

Engine::Engine(EngineOptions options) {
    if (isRunning) throw std::logic_error("an engine is running already");
    isRunning = true;
    DropRunState();  // whatever was used between two runs
    currentOptions = std::move(options);
    Random::Seed(currentOptions.seed);
}

Engine::~Engine() {
    Application::OnQuitting().Invoke();
    World::Get().DestroyEverything();
    RunPhases({Phase::Commit});
    DropRunState();
    // Cleared after the stop calls, which can therefore still read the options.
    currentOptions = {};
    isRunning = false;
}

const EngineOptions& Engine::Options() { return currentOptions; }

void Engine::Update(const std::function<void()>& draw) {
    World& world = World::Get();
    const int fixedSteps = Time::BeginFrame();
    RunPhases({Phase::Input, Phase::UiEvents, Phase::Network});
    world.RunStartHooks();

    // With two steps due, hooks, physics and the steps' waiters run in turn twice; with none due,
    // all three are skipped.
    for (int step = 0; step < fixedSteps; ++step) {
        world.RunFixedHooks();
        RunPhases({Phase::Physics});
        Reach(Moment::FixedStep);
    }
    RunPhases({Phase::AfterPhysics});

    world.RunFrameHooks();
    Reach(Moment::Update);
    RunPhases({Phase::Navigation, Phase::Tweens, Phase::Skeletons});

    world.RunStartHooks();  // so that nothing made in this frame is drawn before it has started
    world.RunLateHooks();
    Reach(Moment::LateUpdate);
    RunPhases({Phase::Layout, Phase::Particles, Phase::Audio});

    // An exception while drawing is logged, and the destruction and scene change below still
    // happen.
    if (draw) Guarded(draw);

    Reach(Moment::EndOfFrame);
    world.DestroyDoomed();
    Guarded(Scenes::ApplyPendingLoad);
    RunPhases({Phase::Commit});
}

std::filesystem::path ExecutableFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace engine
