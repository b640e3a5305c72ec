/*
 * Runs the engine's own demo scenes from start to end: a cat that fetches gifts round a pond, and
 * a crowd that measures drawing. The repeatability test plays the same inputs several times and
 * compares where the cat went, what was heard and the last picture, so that chance may enter a run
 * only through the seed.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/graphics.h"
#include "journeys/journey.h"

using namespace engine;

namespace {

class EngineDemoJourney : public Journey {
protected:
    struct Recording {
        std::vector<Vec2> catPath;
        std::vector<std::string> sounds;
        std::vector<std::uint8_t> lastPicture;

        bool operator==(const Recording&) const = default;
    };

    /// Has the cat find three gifts in a new game, and ends among flying particles.
    Recording Record(uint64_t seed) {
        // A new folder for each run keeps the gifts saved by one from changing the next. It
        // outlives Quit, so the game can still write to it while closing.
        const TemporaryFolder folder;
        options.engine.dataFolder = folder.Path();
        options.engine.seed = seed;
        Launch("EngineDemo");
        Recording recording;
        for (int gift = 1; gift <= 3; ++gift) {
            WaitSeconds(2);
            TapWhenShown("CallButton");
            WaitUntil("the gift is found", [&] {
                // The condition doubles as a recorder: each time it is checked, one more position
                // joins the path.
                recording.catPath.push_back(Find("Cat").world);
                return TimesHeard("contents_coins") == gift;
            });
        }
        WaitSeconds(0.3);
        recording.sounds = Happened().sounds;
        recording.lastPicture = Graphics::CaptureFrame().texture->EncodePng();
        Quit();
        return recording;
    }
};

TEST_F(EngineDemoJourney, TheCatWalksRoundThePondToTheGift) {
    Launch("EngineDemo");
    const Vec2 pond = Find("Pond").world;
    TapWhenShown("CallButton");
    EXPECT_TRUE(Heard("contents_cat_select"));

    WaitUntil("the cat passes the pond", [&] { return Find("Cat").world.x > pond.x; });
    // At the moment the cat draws level with the pond it must be well above or below it, which a
    // straight walk through the water would not be.
    EXPECT_GT(std::abs(Find("Cat").world.y - pond.y), 0.7f);
    EXPECT_EQ(Find("Cat/Figure").animation, "walk");
    Shot("walking");

    WaitForSound("contents_coins");
    WaitSeconds(0.25);
    EXPECT_GT(Get<ParticleSystem>()->ParticleCount(), 0);
    Shot("burst");
    WaitUntilGone("Gift");
    WaitFor("Gift");
    EXPECT_EQ(Find("Cat/Figure").animation, "idle");

    Restart();
    WaitFor(Saying("Gifts found: 1"));
    ShotAtEachShape("restarted");
}

TEST_F(EngineDemoJourney, TheSameSeedAndInputGiveTheSameRun) {
    const Recording first = Record(7);
    EXPECT_TRUE(Record(7) == first);
    // A different seed has to give a different recording, or the equality above would prove
    // nothing.
    EXPECT_FALSE(Record(8) == first);
}

TEST_F(EngineDemoJourney, ACrowdIsDrawnInTenCallsOrFewer) {
    Launch("CrowdDemo");
    WaitSeconds(1);
    ASSERT_EQ(Count(With("SkeletonAnimation")), 20);
    ASSERT_EQ(Count(With("Sprite")), 200);
    EXPECT_LE(Graphics::CountDrawCalls(), 10);
    Shot("crowd");
}

}  // namespace
