/*
 * Holds the quit request and the focus as state of the run, and passes on the data folder and
 * language from the engine's options. Quit merely sets a flag, which nothing here clears.
 */
#include "engine/core/application.h"

#include "engine/core/engine.h"
#include "engine/core/per_run.h"

namespace engine::Application {
namespace {

struct State {
    bool quitRequested = false;
    bool focused = true;
    Event<> onQuitting;
    Event<bool> onFocusChanged;
};

}  // namespace

const std::filesystem::path& DataFolder() { return Engine::Options().dataFolder; }
const std::string& Language() { return Engine::Options().language; }

void Quit() { PerRun<State>().quitRequested = true; }
bool IsQuitRequested() { return PerRun<State>().quitRequested; }
Event<>& OnQuitting() { return PerRun<State>().onQuitting; }

bool HasFocus() { return PerRun<State>().focused; }
Event<bool>& OnFocusChanged() { return PerRun<State>().onFocusChanged; }

void SetFocus(bool focused) {
    // The new value is stored before the event, so listeners already see it in HasFocus. Setting
    // the same value again raises nothing.
    if (std::exchange(PerRun<State>().focused, focused) != focused) OnFocusChanged().Invoke(focused);
}

}  // namespace engine::Application
