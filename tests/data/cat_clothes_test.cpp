/*
 * Dresses a cat through the user data and reads back which picture each clothing slot shows. A
 * dummy skeleton, with slots and a few pictures but no real art, is baked first and then loaded by
 * the engine. Dressed stores the items, refreshes the slots and joins their pictures in the order
 * of SLOTS, so an empty slot leaves just its comma.
 */
#include "data/cat_clothes.h"

#include "bake/bake_fixture.h"
#include "data/user_control.h"
#include "engine/skeleton/skeleton_animation.h"
#include "support/engine_test.h"

namespace Tuvani::Velvetpaw {
namespace {

using enum CAT_CUSTOMIZE;

constexpr std::array SLOTS{"hair", "pmt_hair_ribbon", "eye", "neck", "neck_deco_1", "wing_left", "wing_right"};

/// A skeleton of nothing but the clothing slots, all empty, and a few items.
struct BakedDummy {
    BakedDummy() {
        std::string skeleton = "name: dummy\nanimations: {idle: {time: 1}}\nparts:\n";
        for (const char* slot : SLOTS) skeleton += fmt::format("  {}: {{shows: none}}\n", slot);
        // Unlike the clothing slots, mark is not emptied, so it starts with the picture of its own
        // name.
        bake::WriteFile(folders.source / "dummy.skeleton.yaml", skeleton + "  mark:\n");
        bake::WriteFile(folders.source / "dummy.svg", R"(<svg>
            <g id="hair_1|mark|speckles|pmt_hair_ribbon|neck_4|neck_5|neck_deco_4|wing_2|wing_basic"><circle r="9"/></g></svg>)");
        bake::WriteFile(folders.source / "shared.svg", "<svg fill='#000'/>");
        bake::WriteFile(folders.source / "shop.yaml", "data: {ScriptableObject/CatCustomizeContainer: {}}");
        EXPECT_THAT(bake::Bake(folders).errors, testing::IsEmpty());
    }

    bake::TemporaryFolder root;
    bake::Folders folders{root.Path() / "assets", root.Path() / "baked"};
};

// BakedDummy must stay the first base: bases are built in order, and EngineTest is given the
// folder that the bake fills. They are destroyed in reverse, so the temporary folder outlasts the
// engine.
class CatClothes : private BakedDummy, public EngineTest {
protected:
    CatClothes() : EngineTest({.assetFolder = folders.output, .trace = true}) { UserControl::Init(); }

    /// What the slots show, in their order, once the cat has put these items on.
    std::string Dressed(CAT_TYPE type, const std::map<CAT_CUSTOMIZE, int>& items) {
        // Items stay on between calls within a test; a part is taken off by giving it the index
        // -1.
        for (const auto& [part, index] : items) UserControl::UserData().userCatData.SetEquipPart(type, part, index);
        SetCatSlotRefresh(skeleton, type);
        std::string shown;
        for (const char* slot : SLOTS) shown += skeleton->FindSlot(slot).Attachment() + ",";
        return shown;
    }

    Ref<SkeletonAnimation> skeleton =
        Build("{components: {SkeletonAnimation: {data: dummy}}}")->GetComponent<SkeletonAnimation>();
};

TEST_F(CatClothes, SomeNeckItemsBringADecoration) {
    const CAT_TYPE cat = CAT_TYPE::strawberry;
    EXPECT_EQ(Dressed(cat, {{neck, 4}, {wing, 2}}), ",,,neck_4,neck_deco_4,wing_2,wing_2,");
    // The second call must also clear the decoration that item 4 brought.
    EXPECT_EQ(Dressed(cat, {{neck, 5}, {wing, -1}}), ",,,neck_5,,,,");
}

TEST_F(CatClothes, AHatHidesTheMarkUntilItIsTakenOff) {
    Dressed(CAT_TYPE::strawberry, {{hair, 1}});
    EXPECT_EQ(skeleton->FindSlot("mark").Attachment(), "speckles");
    Dressed(CAT_TYPE::strawberry, {{hair, -1}});
    EXPECT_EQ(skeleton->FindSlot("mark").Attachment(), "mark");
}

TEST_F(CatClothes, TheGuideWearsItsOwnRibbonAndWingsUntilTheyAreReplaced) {
    const CAT_TYPE guide = CAT_TYPE::pompitto;
    EXPECT_EQ(Dressed(guide, {}), ",pmt_hair_ribbon,,,,wing_basic,wing_basic,");
    // The guide's hat replaces the ribbon, and neck item 4 brings the guide no decoration.
    EXPECT_EQ(Dressed(guide, {{hair, 1}, {neck, 4}, {wing, 2}}), "hair_1,,,neck_4,,wing_2,wing_2,");
}

}  // namespace
}  // namespace Tuvani::Velvetpaw
