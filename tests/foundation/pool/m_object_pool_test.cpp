/*
 * Follows copies of templates through spawning, recycling and destruction. The fixture holds two
 * templates, a component and a plain object, so that the pool is seen to keep them apart.
 * Destroyed objects go away as frames run, hence the RunFrames before a check that something is
 * gone.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "foundation/pool/object_pool_extensions.h"
#include "support/engine_test.h"

namespace Zelva {
namespace {

struct PooledCoin : Component {};

class ObjectPool : public EngineTest {
protected:
    Ref<PooledCoin> coin = Make<PooledCoin>("Coin");
    Ref<SceneObject> star = SceneObject::Create("Star");
};

TEST_F(ObjectPool, HandsTheLastRecycledCopyOutAgainWhereItWas) {
    const auto parent = Build("{name: Parent, position: [5, 0]}");
    const auto older = Spawn(coin), newer = Spawn(coin, parent), lost = Spawn(coin);
    // The parent stands at x = 5, yet the copy starts at the world's origin and not at the
    // parent's.
    EXPECT_EQ(newer->Object()->Position(), Vec2(0, 0));
    newer->Object()->SetPosition({1, 2});
    for (const auto& copy : {older, newer, lost}) Recycle(copy);
    EXPECT_FALSE(newer->Object()->IsActive());
    // A copy noted as idle twice could be handed to two users at once.
    EXPECT_THROW(Recycle(newer), std::logic_error);
    EXPECT_EQ(CountPooled(coin), 3);

    // This one was recycled last and would be next out; once it is dead, the pool must pass over
    // it to the newer copy.
    Destroy(lost->Object());
    RunFrames();
    EXPECT_EQ(Spawn(coin, parent), newer);
    EXPECT_TRUE(newer->Object()->IsActiveInHierarchy());
    // The world position {1, 2} is kept: less the parent's {5, 0} that is {-4, 2}.
    EXPECT_EQ(newer->Object()->LocalPosition(), Vec2(-4, 2));
    EXPECT_EQ(CountSpawned(coin), 1);
}

TEST_F(ObjectPool, APlacedPoolStocksUpOnceWithSleepingCopies) {
    const auto root = Build(R"({components: {MObjectPool: {startupPools: [{size: 3, prefab: Bell}]}},
                                children: [{name: Bell}]})");
    CreatePool(root->Find("Bell"), 5);
    EXPECT_EQ(MObjectPool::instance()->Object(), root);
    // The placed pool already stocked 3 Bells, so the request for 5 changes nothing.
    EXPECT_EQ(MObjectPool::CountAllPooled(), 3);
    // The one active child is the Bell template itself.
    EXPECT_EQ(std::ranges::count_if(root->Children(), [](auto child) { return child->IsActive(); }), 1);
}

TEST_F(ObjectPool, ClearsOneTemplateAndSkipsCopiesThatDied) {
    const auto live = Spawn(coin), dead = Spawn(coin);
    const auto other = Spawn(star);
    Destroy(dead->Object());
    RunFrames();

    DestroyAll(coin);
    RunFrames();
    EXPECT_FALSE(live);
    EXPECT_EQ(CountPooled(coin), 0);
    EXPECT_TRUE(MObjectPool::IsSpawned(other));

    MObjectPool::DestroyAll();
    RunFrames();
    EXPECT_FALSE(other);
}

TEST_F(ObjectPool, DropsTheIdleCopiesOfATemplateThatWentWithItsScene) {
    const auto orphan = Spawn(star);
    Recycle(orphan);
    Recycle(Spawn(coin));
    Destroy(star);
    RunFrames();
    // Announces a loaded scene, the moment at which the pool drops the star's idle copy; the
    // coin's template lives, so its copy stays.
    Scenes::OnLoaded().Invoke("next");
    RunFrames();
    EXPECT_FALSE(orphan);
    EXPECT_EQ(MObjectPool::CountAllPooled(), 1);
}

TEST_F(ObjectPool, SpawnsByPath) {
    EXPECT_TRUE(MObjectPool::Spawn("Prefabs/DataDownloader"));
    EXPECT_FALSE(MObjectPool::Spawn("Prefabs/Nothing"));
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

}  // namespace
}  // namespace Zelva
