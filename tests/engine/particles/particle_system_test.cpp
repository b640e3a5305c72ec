/*
 * Builds effects from short settings texts, lets time pass and counts the living particles. A
 * system goes on playing until its last particle has ended, even after it is stopped. The final
 * test checks that effects draw nothing from the random numbers a game uses.
 */
#include "engine/particles/particle_system.h"

#include "support/engine_test.h"

using namespace engine;

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    static Ref<ParticleSystem> Effect(std::string_view settings) {
        // Doubled braces stand for single ones, and the innermost pair takes the settings: "burst:
        // 5" ends up as {ParticleSystem: {burst: 5}}.
        return Build(fmt::format("{{name: Effect, components: {{ParticleSystem: {{{}}}}}}}", settings))
            ->GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, EmitsWhatItsSettingsSay) {
    // Looping bursts come at 0, 1 and 2 seconds, which makes 15 after 2.5. A rate of 10 over 0.95
    // seconds emits at 0, 0.1 and so on up to 0.9, which makes 10. Prewarming adds one earlier
    // round, so 5 + 5 are alive at the start.
    const struct {
        const char* settings;
        float seconds;
        int alive;
    } cases[] = {
        {"burst: 5", 0.1f, 5},
        {"burst: 5", 1.1f, 0},
        {"burst: 5, startDelay: 0.5", 0.4f, 0},
        {"burst: 5, startDelay: 0.5", 0.6f, 5},
        {"burst: [5, {time: 0.5, count: 2}], lifetime: 9", 3, 7},
        {"burst: 5, loop: true, lifetime: 9", 2.5f, 15},
        {"rate: 10, duration: 0.95, lifetime: 9", 3, 10},
        {"burst: 5, loop: true, prewarm: true, lifetime: 2.5", 0.1f, 10},
        {"burst: 50, maxParticles: 20", 0.1f, 20},
    };
    for (const auto& [settings, seconds, alive] : cases) {
        const Ref<ParticleSystem> effect = Effect(settings);
        RunSeconds(seconds);
        EXPECT_EQ(effect->ParticleCount(), alive) << settings << " after " << seconds;
    }
}

TEST_F(ParticleSystemTest, StoppingLetsParticlesEndAndActivationPlaysAgain) {
    const Ref<ParticleSystem> effect = Effect("burst: 3, loop: true");
    RunSeconds(0.5f);
    effect->Stop();
    // No new burst follows, but the three particles already out are still alive.
    EXPECT_TRUE(effect->IsPlaying());
    RunSeconds(1);
    EXPECT_FALSE(effect->IsPlaying());

    effect->Object()->SetActive(false);
    effect->Object()->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(effect->ParticleCount(), 3);
}

TEST_F(ParticleSystemTest, LeavesTheGamesChanceAlone) {
    Random::Seed(7);
    const float expected = Random::Value();
    Random::Seed(7);
    Effect("burst: 20, speed: [1, 2], shape: Circle");
    RunFrames(3);
    // Had the effect drawn its speeds or positions from the same sequence, this would be a later
    // number.
    EXPECT_EQ(Random::Value(), expected);
}

}  // namespace
