/*
 * Moves agents over a floor and checks arrival, obstacles, rebuilding, warping and the way agents
 * avoid each other. The fixture builds the surface once, and a test builds it again after it adds
 * or changes an obstacle. Agents move only while frames run, though a path and its remaining
 * distance are there as soon as a destination is set. The last test lets many agents wander at
 * random for ten minutes of game time.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

/// A floor from (0, 0) to (70, 4).
class NavigationTest : public EngineTest {
protected:
    NavigationTest() { surface->Build(); }

    Ref<NavObstacle> Block(Vec2 center, Vec2 size, bool round = false) {
        const auto obstacle = Make<NavObstacle>();
        obstacle->Object()->SetPosition(center);
        obstacle->size = size;
        obstacle->round = round;
        // Comes after position, size and shape are set, because the build reads them.
        surface->Build();
        return obstacle;
    }

    static Ref<NavAgent> AgentAt(Vec2 position) {
        const auto agent = Make<NavAgent>();
        agent->Warp(position);
        return agent;
    }

    static float Gap(Ref<NavAgent> agent, Vec2 point) { return Distance(agent->Object()->Position(), point); }

    Ref<NavSurface> surface =
        Build("{components: {NavSurface: {}, NavArea: {size: [70, 4], offset: [35, 2]}}}")->GetComponent<NavSurface>();
};

TEST_F(NavigationTest, MovesAtOnceAndEndsInsideItsStoppingDistance) {
    for (const float stoppingDistance : {0.5f, 0.1f, 0.0f}) {
        // Each round gets its own lane, at y = 3, 1.4 and 1, since the agents of earlier rounds
        // are still standing on the floor.
        const auto agent = AgentAt({1, 1 + 4 * stoppingDistance});
        const Vec2 goal = agent->Object()->Position() + Vec2{4, 0};
        agent->stoppingDistance = stoppingDistance;
        agent->SetDestination(goal);
        EXPECT_NEAR(agent->RemainingDistance(), 4, 1e-3f);
        RunFrames();
        EXPECT_GT(agent->Velocity().x, 0);
        RunSeconds(3);
        EXPECT_TRUE(agent->HasPath());
        RunSeconds(1.3f);
        // A stopping distance of 0 can't be met exactly, so 0.005 is allowed instead.
        EXPECT_LT(Gap(agent, goal), std::max(stoppingDistance, 0.005f));
        EXPECT_EQ(agent->RemainingDistance(), 0);
        EXPECT_EQ(agent->Velocity(), Vec2(0));
    }
}

TEST_F(NavigationTest, SurvivesARebuildAndGoesAsFarAsItCan) {
    const auto agent = AgentAt({1, 2});
    agent->SetDestination({9, 2});
    RunSeconds(1);
    // The wall covers x from 4.5 to 5.5 and is taller than the floor, so it cuts the floor in two.
    // The agent ends just short of it, near 4.4.
    const auto wall = Block({5, 2}, {1, 9});
    RunSeconds(5);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_NEAR(agent->Object()->Position().x, 4.4f, 0.11f);
    // The nearest floor is at least 0.5 away from the wall's centre, beyond the 0.4 searched.
    EXPECT_FALSE(surface->SamplePosition({5, 2}, 0.4f));

    // The wall now covers y from 1 to 3 and leaves a way round on both sides. The agent gave up
    // its path earlier, so it needs its destination again.
    wall->size = {1, 2};
    surface->Build();
    agent->SetDestination({9, 2});
    RunSeconds(7);
    EXPECT_LT(Gap(agent, {9, 2}), 0.01f);
}

TEST_F(NavigationTest, IsWarpedByItsObjectAndLeftAloneWhenDisabled) {
    const auto agent = AgentAt({1, 2});
    agent->Object()->SetPosition({20, 9});
    RunFrames();
    // The object was put above the floor, and the next frame brings it back to the nearest edge.
    EXPECT_LT(Gap(agent, {20, 3.9f}), 0.11f);

    agent->SetDestination({30, 2});
    agent->SetEnabled(false);
    // A disabled agent isn't held to the floor: it stays at exactly (20, 9) and accepts no
    // destination.
    agent->Warp({20, 9});
    EXPECT_FALSE(agent->SetDestination({1, 1}));
    RunFrames(5);
    EXPECT_EQ(Gap(agent, {20, 9}), 0);
    EXPECT_FALSE(agent->HasPath());
}

TEST_F(NavigationTest, TheHigherNumberGivesWay) {
    const auto first = AgentAt({1, 2});
    const auto second = AgentAt({5, 2});
    first->avoidancePriority = 1;
    first->SetDestination({5, 2});
    second->SetDestination({1, 2});
    for (int frame = 0; frame < 270; ++frame) {
        RunFrames();
        // The agent with the lower number keeps to its straight line, so the other one has to do
        // all the dodging.
        ASSERT_NEAR(first->Object()->Position().y, 2, 1e-3f);
        ASSERT_GT(Gap(first, second->Object()->Position()), 0.17f);
    }
    EXPECT_FALSE(first->HasPath() || second->HasPath());
}

TEST_F(NavigationTest, NineteenWanderersNeverStickNorLeaveTheFloor) {
    for (int i = 0; i < 30; ++i) {
        Block({Random::Range(0.0f, 70.0f), Random::Range(0.0f, 4.0f)}, {1.8f, 0.9f}, i % 2 == 0);
    }
    struct Wanderer {
        Ref<NavAgent> agent;
        double due = 0;
    };
    std::vector<Wanderer> wanderers;
    // Only three starting points for 19 agents, so many begin on top of each other.
    for (int i = 0; i < 19; ++i) wanderers.push_back({AgentAt({30 + i % 3, 2})});

    for (int frame = 0; frame < 10 * 60 * Time::FRAMES_PER_SECOND; ++frame) {
        for (auto& [agent, due] : wanderers) {
            const Vec2 position = agent->Object()->Position();
            ASSERT_TRUE((Rect{{0, 0}, {70, 4}}.Contains(position)));
            // The rectangle also contains the obstacles, so this checks that the agent stands on
            // walkable ground.
            ASSERT_TRUE(surface->SamplePosition(position, 0.001f));
            if (agent->HasPath()) {
                ASSERT_LT(Time::Now(), due) << "stuck at " << position.x << ", " << position.y;
                ASSERT_NE(agent->Velocity(), Vec2(0));
            } else if (Random::Range(0, 60) == 0) {
                agent->speed = Random::Pick(std::array{1.0f, 2.5f});
                agent->stoppingDistance = Random::Pick(std::array{0.0f, 0.1f, 0.5f});
                agent->avoidancePriority = Random::Range(1, 6);
                agent->SetDestination(position + Random::InsideUnitCircle() * 5.0f);
                // Read after the destination is set, since it uses the new path's length. A path
                // of 5 at speed 2.5 gets 1 + 1.3 * 2 = 3.6 seconds before the agent counts as
                // stuck.
                due = Time::Now() + 1 + 1.3f * agent->RemainingDistance() / agent->speed;
            }
        }
        // Nothing has changed on the floor, so agents under way must come through the rebuild with
        // their paths intact.
        if (frame % 3000 == 0) surface->Build();
        RunFrames();
    }
}

}  // namespace
