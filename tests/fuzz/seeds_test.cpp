/*
 * Replays each target's seed files through the same Run that the fuzzer calls, so an input that
 * once mattered is tried in the ordinary tests too.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/engine.h"
#include "fuzz/fuzz_targets.h"

namespace {

TEST(FuzzSeeds, NoneCrashesOrThrows) {
    for (const FuzzTarget& target : FuzzTarget::All()) {
        for (const auto& seed :
             std::filesystem::directory_iterator(engine::ExecutableFolder() / "../../tests/fuzz/seeds" / target.name)) {
            std::ifstream file(seed.path(), std::ios::binary);
            EXPECT_NO_THROW(target.Run({std::istreambuf_iterator<char>(file), {}})) << seed.path();
        }
    }
}

}  // namespace
