/*
 * Ties an engine's life to that of a test, and turns errors still untaken at the end into
 * failures.
 */
#include "support/engine_test.h"

#include <nlohmann/json.hpp>

#include "bake/frame/yaml.h"
#include "engine/core/trace.h"
#include "engine/scene/blueprint.h"

using namespace engine;

EngineOptions EngineTest::DefaultOptions() {
    using namespace std::chrono;
    // The fixed time keeps results independent of the day of the run. CLOCK_START in
    // saved_state.cpp must stay equal to it.
    return {.assetFolder = ExecutableFolder() / "../assets", .now = sys_days(2026y / March / 1) + 10h, .trace = true};
}

EngineTest::EngineTest(EngineOptions options) : _engine(std::move(options)) {
    // Drops what was traced up to here, so a test sees only its own entries.
    for (const auto kind : {Trace::Kind::Error, Trace::Kind::Sound, Trace::Kind::Event}) Trace::Take(kind);
}

EngineTest::~EngineTest() {
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << "logged error: " << error;
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) _engine.Update();
}

// Rounding keeps a product just below a whole number from losing a frame.
void EngineTest::RunSeconds(float seconds) { RunFrames(std::lround(seconds * Time::FRAMES_PER_SECOND)); }

std::vector<std::string> EngineTest::TakeErrors() { return Trace::Take(Trace::Kind::Error); }

Ref<SceneObject> EngineTest::Build(std::string_view yaml) {
    const Json objects = bake::Yaml::Parse({.path = "test.yaml", .text = std::string(yaml)}).ToJson();
    return Blueprint::Spawn(Blueprint::Expand(objects, "test.yaml:1"));
}
