// The two worlds with every cat and toy. The budget: an update in 1 ms, and 60 draw calls or fewer.

#include <benchmark/benchmark.h>

#include "data/game_data.h"
#include "drive/driver.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "support/saved_state.h"
#include "support/temporary_folder.h"

namespace {

using namespace engine;
using Tuvani::Velvetpaw::GameData;

// Measures updates of one scene with everything owned, then looks for the most expensive view of
// it outside the timed loop.
void FullWorldUpdate(benchmark::State& state, const char* scene) {
    // Declared before the driver, so the folder is destroyed after the game that uses it.
    const TemporaryFolder dataFolder;
    drive::Driver game;
    game.options.engine.dataFolder = dataFolder.Path();
    SavedState::EverythingOwned().StoreIn(game);
    game.Launch(scene);
    // Ten seconds of play pass untimed, which keeps the launch out of the measurement.
    game.WaitSeconds(10);
    for (auto _ : state) game.WaitFrames();

    int mostDrawCalls = 0;
    // The camera stops at 23 places, from -26 to 40 inclusive, and the largest count is kept.
    for (float x = -26; x <= 40; x += 3) {
        Camera::Main()->Object()->SetPosition({x, 0});
        mostDrawCalls = std::max<int>(mostDrawCalls, Graphics::CountDrawCalls());
    }
    state.counters["cats"] = game.Count(drive::With("CatModel"));
    state.counters["drawCalls"] = mostDrawCalls;
    for (const std::string& error : game.TakeErrors()) state.SkipWithError(error.c_str());
}

BENCHMARK_CAPTURE(FullWorldUpdate, house, GameData::ContentSelectInsideScene)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullWorldUpdate, garden, GameData::ContentSelectOutsideScene)->Unit(benchmark::kMillisecond);

}  // namespace
