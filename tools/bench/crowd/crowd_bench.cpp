// A crowded screen. The budget: an update under 0.5 ms, and 10 draw calls or fewer.

#include <benchmark/benchmark.h>

#include "drive/driver.h"
#include "engine/render/graphics.h"

namespace {

using namespace engine;

/// 20 walking cats of different kinds among 200 sprites.
class Crowd : public drive::Driver {
public:
    Crowd() {
        Launch("CrowdDemo");
        WaitSeconds(1);
    }

    void Report(benchmark::State& state) {
        state.counters["cats"] = Count(drive::With("SkeletonAnimation"));
        state.counters["sprites"] = Count(drive::With("Sprite"));
        state.counters["drawCalls"] = Graphics::CountDrawCalls();
        for (const std::string& error : TakeErrors()) state.SkipWithError(error.c_str());
    }
};

void CrowdUpdate(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) crowd.WaitFrames();
    crowd.Report(state);
}

/// All that the processor does in a frame that is drawn: the update, posing, sorting and batching.
void CrowdUpdateAndBatch(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) {
        crowd.WaitFrames();
        benchmark::DoNotOptimize(Graphics::CountDrawCalls());
    }
    crowd.Report(state);
}

/// With the drawing itself and reading it back; without a graphics card that is most of the time.
void CrowdScreenshot(benchmark::State& state) {
    Crowd crowd;
    Graphics::CaptureFrame();
    for (auto _ : state) {
        crowd.WaitFrames();
        Graphics::CaptureFrame();
    }
    crowd.Report(state);
}

BENCHMARK(CrowdUpdate)->Unit(benchmark::kMillisecond);
BENCHMARK(CrowdUpdateAndBatch)->Unit(benchmark::kMillisecond);
BENCHMARK(CrowdScreenshot)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
