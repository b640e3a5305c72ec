/*
 * Checks two kinds of singleton component in a running test engine: one registered when it is
 * placed in the scene, and one that makes itself when asked for. Frames run between a change and
 * its check, because duplicates and destroyed components are gone only after that.
 */
#include "foundation/singleton/singleton.h"

#include "support/engine_test.h"

namespace Zelva {
namespace {

struct SceneKeeper : Singleton<SceneKeeper> {};
struct RunKeeper : PersistentSingleton<RunKeeper> {};

using Singletons = EngineTest;

TEST_F(Singletons, TheFirstPlacedOneStaysAndASecondLosesOnlyItsComponent) {
    EXPECT_FALSE(SceneKeeper::Instance());
    const auto first = Make<SceneKeeper>();
    const auto second = Make<SceneKeeper>();
    // Fetched before the frames run, while second still leads to its object.
    const auto secondObject = second->Object();
    RunFrames();
    EXPECT_EQ(SceneKeeper::Instance(), first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(secondObject);

    Destroy(first->Object());
    RunFrames();
    EXPECT_FALSE(SceneKeeper::Exist());
}

TEST_F(Singletons, APersistentOneIsMadeOnDemandAndAgainWhenLost) {
    const auto first = RunKeeper::Instance();
    EXPECT_EQ(first->Object()->Name(), "RunKeeper");
    EXPECT_EQ(RunKeeper::Instance(), first);

    Destroy(first);
    RunFrames();
    EXPECT_FALSE(RunKeeper::Exist());
    EXPECT_TRUE(RunKeeper::Instance());
}

}  // namespace
}  // namespace Zelva
