/*
 * Exercises shared helpers: time text, random indexes, clamping to colliders, the atlas store and
 * effect playback. Most checks compare a returned value at once, whereas atlases and effects need
 * simulated time to load or to end. The effect test registers its sound and builds its manager
 * first, because PlayEffect relies on both.
 */
#include "foundation/common/d_common.h"

#include <gmock/gmock.h>

#include "engine/core/trace.h"
#include "engine/physics/collider.h"
#include "foundation/effects/d_effect_manager.h"
#include "foundation/effects/d_resource_control.h"
#include "services/sound/sound_manager.h"
#include "support/engine_test.h"

namespace {

using namespace Zelva;
using namespace std::chrono_literals;

using DCommonTest = EngineTest;

TEST_F(DCommonTest, TheEggTimersTextDropsHoursAndFractionsAndNeverGoesBelowZero) {
    // The hour is dropped rather than turned into 60 minutes, and 59.9 below is cut to 59, not
    // rounded up to a minute.
    EXPECT_EQ(DCommon::ToStringShotTime(1h + 2min + 3s), "02:03");
    EXPECT_EQ(DCommon::ToStringShotTime(59.9s), "00:59");
    EXPECT_EQ(DCommon::ToStringShotTime(-1s), "00:00");
}

TEST_F(DCommonTest, DrawnIndexesDifferAndAShuffleMovesEveryItem) {
    // The results are random, so a single round could pass by luck.
    for (int round = 0; round < 20; ++round) {
        EXPECT_THAT(DCommon::GetRandomIndexList(4, 4), testing::UnorderedElementsAre(0, 1, 2, 3));
        auto list = DCommon::GetIndexList(4);
        DCommon::ShuffleList(list);
        for (int place = 0; place < 4; ++place) EXPECT_NE(list[place], place);
    }
}

TEST_F(DCommonTest, BoundariesClampPointsAndBoxes) {
    const auto boundary =
        Build("{components: {BoxCollider: {size: [10, 6], offset: [0, 1]}}}")->GetComponent<BoxCollider>();
    const auto box = Build("{components: {BoxCollider: {size: 2, offset: [0, 0.5]}}}")->GetComponent<BoxCollider>();
    // The boundary spans x -5 to 5 and y -2 to 4. The -2 takes one unit off either side in x, so 7
    // becomes 4; y has no margin, so -4 becomes -2.
    EXPECT_EQ(DCommon::GetPositionInBoundary(boundary, {7, -4}, -2, 0), Vec2(4, -2));
    // The whole box must fit, its offset included: it reaches 1.5 above its position, so the
    // highest y is 4 - 1.5 = 2.5, and the lowest x is -5 + 1 = -4.
    EXPECT_EQ(DCommon::GetBoxBoundaryMovePosition(box, boundary, {-7, 9}), Vec2(-4, 2.5f));
}

TEST_F(DCommonTest, OnlyAnAtlasThatExistsIsStoredAndAClearedOneLoadsAgain) {
    EXPECT_FALSE(DResourceControl::GetAtlas("nowhere"));
    EXPECT_TRUE(DResourceControl::AtlasDictionary().empty());

    RunFor(WholeRun(), DResourceControl::ILoadAtlas());
    RunSeconds(3);
    EXPECT_TRUE(DResourceControl::AtlasDictionary().contains("gameCommonAtlas"));

    // A weak pointer, since a strong one would itself keep the texture alive and hide whether
    // clearing released it.
    const std::weak_ptr page = DResourceControl::GetAtlas("kit").GetSprite("coin").Data().texture;
    DResourceControl::ClearAtlas();
    EXPECT_TRUE(page.expired());
    EXPECT_TRUE(DResourceControl::GetAtlas("kit").GetSprite("coin"));
}

TEST_F(DCommonTest, AnEffectLivesAsLongAsItsParticlesAndAnUnknownOneIsIgnored) {
    SoundSourceData sounds;
    sounds.Add({.key = "pop", .clips = {AudioClip::Load("contents_coin")}});
    SoundManager::Instance()->InitSoundSourceData(sounds);
    Build(R"(
        components: {DEffectManager: {Particles: toy}}
        children:
          - name: toy
            children: [{name: puff, active: false, components: {DDestroyer: , ParticleSystem: {duration: 1, lifetime: 0.5, startDelay: 0.2}}}])");
    RunFrames();
    const auto puff = PlayEffect("toy/puff", {1, 2}, "pop");
    EXPECT_EQ(puff->Position(), Vec2(1, 2));
    // The delay of 0.2, the duration of 1 and the lifetime of 0.5 add up to 1.7 seconds: the
    // effect still lives at 1.6 and is gone at 1.8.
    RunSeconds(1.6f);
    EXPECT_TRUE(puff);
    RunSeconds(0.2f);
    EXPECT_FALSE(puff);

    // Neither in the scene's groups nor among the shared templates: no copy, no sound and no error.
    EXPECT_FALSE(PlayEffect("toy/nothing", {}, "pop"));
    EXPECT_FALSE(DEffectManager::Instance()->PlayInatantiate("toy/nothing", "pop"));
    // The one sound belongs to the puff; the two failed calls added none.
    EXPECT_THAT(Trace::Take(Trace::Kind::Sound), testing::ElementsAre("pop"));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
