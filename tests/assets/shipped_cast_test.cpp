/*
 * Compares the names that code uses for skins, slots, animations and pictures with what the
 * shipped skeletons and the dressing room atlas contain. The shop test dresses real skeletons from
 * the customize tables, while the figure test takes its expectations from the lists that Cast puts
 * together. The last test looks inside a few animations, at their cues and length. A new cat type,
 * colour or shop item widens the checks by itself where the lists are counted from enums or
 * tables, but a new animation has to be added by hand.
 */
#include <gmock/gmock.h>

#include "data/cat_clothes.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data.h"
#include "foundation/effects/d_resource_control.h"
#include "support/data_test.h"

namespace Tuvani::Velvetpaw {
namespace {

/// These names are put together at run time, so no loader checks them. A missing one logs an error, which fails the
/// test.
class ShippedCast : public DataTest {
protected:
    // The doubled braces are fmt's escapes. For "cat" the text becomes {components:
    // {SkeletonAnimation: {data: Spine/cat_SkeletonData}}}.
    Ref<SkeletonAnimation> Skeleton(std::string_view name) {
        return Build(fmt::format("{{components: {{SkeletonAnimation: {{data: Spine/{}_SkeletonData}}}}}}", name))
            ->GetComponent<SkeletonAnimation>();
    }
};

TEST_F(ShippedCast, EveryShopItemHasAnIconAndFitsBothWearers) {
    const auto icons = DResourceControl::GetAtlas("dressroomAtlas");
    // One skeleton per wearer serves for the whole test. If an item leaves the slot untouched, the
    // slot still holds an earlier attachment, and the comparison below fails.
    const std::array wearers{std::pair{CAT_TYPE::strawberry, Skeleton("cat")},
                             std::pair{CAT_TYPE::pompitto, Skeleton("pompitto")}};
    const auto& stores = Tables().CatCustomizeContainer().CustomizeStoreDatas;
    // With no stores the loops below would check nothing and the test would pass.
    ASSERT_FALSE(stores.empty());

    for (const auto& store : stores) {
        const CAT_CUSTOMIZE part = store.CustomizeType;
        // Wings have a slot on either side and none called plain "wing", so the left one stands
        // for the pair.
        const std::string slot = part == CAT_CUSTOMIZE::wing ? "wing_left" : ToString(part);
        EXPECT_TRUE(icons.GetSprite(fmt::format("dressroom_icon_{}", part)));
        for (int index = 0; index < std::ssize(store.CustomizeStoreDatas); ++index) {
            // An item is known by its place in the store's list, counted from 0, so reordering the
            // list changes which picture belongs to which item.
            const std::string item = fmt::format("{}_{}", part, index);
            EXPECT_TRUE(icons.GetSprite("dressroom_item_" + item)) << item;
            for (const auto& [type, skeleton] : wearers) {
                SetCatSlot(skeleton, type, part, index);
                EXPECT_EQ(skeleton->FindSlot(slot).Attachment(), item);
            }
        }
    }
}

/// What the world, the toys, the studio and the loading screens ask of each figure by name.
struct Figure {
    // Without the "Spine/" in front and the "_SkeletonData" behind, which the test adds.
    std::string_view skeleton;
    // The complete list in the order of the data, default first. The other lists need only be
    // contained in it.
    std::vector<std::string> skins;
    std::vector<std::string> animations;
    std::vector<std::string> parts;
    std::vector<std::string> pictures;
};

// Follows the enum from 0 to rainbow, so a type added in between must have its skin at the same
// place in the data. The guide's type is appended by itself.
std::vector<std::string> Kinds(bool withGuide) {
    std::vector<std::string> kinds;
    for (int type = 0; type <= static_cast<int>(CAT_TYPE::rainbow); ++type) kinds.push_back(ToString(CAT_TYPE(type)));
    if (withGuide) kinds.push_back(ToString(CAT_TYPE::pompitto));
    return kinds;
}

std::vector<Figure> Cast() {
    const std::vector<std::string> grown{
        "idle",  "twinkle", "tilt",       "tears",   "yawm",    "pee",     "thirsty",
        "jelly", "talk",    "dance",      "joy",     "float",   "land",    "look",
        "dizzy", "meow",    "airballoon", "pose_01", "pose_02", "pose_03", "toy_inside/sleep"};
    const std::vector<std::string> clothes{"hair", "eye", "neck", "neck_deco_1", "wing_left", "wing_right"};
    auto cat = grown, guide = grown;
    // Only what the two do not share is added here; a name put into `grown` is demanded of the
    // cat, the guide and the game cat alike.
    cat.insert(cat.end(), {"walk", "run", "hunt", "pose_04", "pose_05"});
    guide.insert(guide.end(), {"fly", "kiss", "wink"});
    auto catParts = clothes, guideParts = clothes;
    catParts.push_back("cat_mouth");
    guideParts.insert(guideParts.end(), {"cat_mouth", "pmt_mouth", "pmt_hair_ribbon"});

    std::vector<std::string> eggPictures{"egg_crack_0", "egg_crack_1", "egg_crack_2"};
    std::vector<std::string> colours;
    // Starts at 1, so the colour with the value 0 gets neither a baby skin nor an egg eye.
    for (int colour = 1; colour <= static_cast<int>(CAT_COLORTYPE::pink); ++colour) {
        colours.push_back(ToString(CAT_COLORTYPE(colour)));
        eggPictures.push_back("egg_eye_" + colours.back());
    }
    auto kinds = Kinds(false);
    // Must come last, because the skins are compared in order. The egg and the game cat have no
    // such skin.
    kinds.push_back("none");
    return {
        {"cat", kinds, cat, catParts, {}},
        {"pompitto", {"pompitto"}, guide, guideParts, {"wing_basic", "pmt_hair_ribbon"}},
        {"game_cat", Kinds(true), cat, catParts, {"wing_basic", "pmt_hair_ribbon"}},
        {"egg", Kinds(false), {"idle", "jump", "crack"}, {"egg_crack", "egg_eye"}, eggPictures},
        {"baby", colours, {"idle", "joy", "milk", "sleep", "look"}, {}, {}},
    };
}

TEST_F(ShippedCast, EveryFigureHasTheSkinsPartsAndAnimationsThatCodeNames) {
    for (const Figure& figure : Cast()) {
        const auto data = engine::SkeletonData::Find(fmt::format("Spine/{}_SkeletonData", figure.skeleton));
        ASSERT_TRUE(data) << figure.skeleton;
        SCOPED_TRACE(data->name);
        // Order and number must match too, so a surplus skin fails as surely as a lost one.
        EXPECT_THAT(data->skins, testing::ElementsAreArray(figure.skins)) << "the first is the default";
        for (const std::string& animation : figure.animations) EXPECT_TRUE(data->FindAnimation(animation)) << animation;
        for (const std::string& part : figure.parts) EXPECT_NE(data->FindPart(part), data->NONE) << part;
        for (const std::string& picture : figure.pictures) {
            EXPECT_NE(data->FindAttachment(picture), data->NONE) << picture;
        }
    }
}

TEST_F(ShippedCast, TimedAnimationsKeepTheirCues) {
    const auto names = [](const engine::Animation& animation) {
        std::vector<std::string> cues;
        for (const auto& cue : animation.events) cues.push_back(cue.name);
        return cues;
    };
    for (const std::string_view skeleton : {"cat", "game_cat"}) {
        const auto hunt =
            engine::SkeletonData::Find(fmt::format("Spine/{}_SkeletonData", skeleton))->FindAnimation("hunt");
        ASSERT_TRUE(hunt);
        // Exactly one cue is allowed: a second "floor", or a cue of another name, fails as well.
        EXPECT_THAT(names(*hunt), testing::ElementsAre("floor")) << "the leap is carried forward once, at the push";
    }
    // The hopping egg's wriggle sounds 0.7 s into each leap, so a leap must last longer.
    const auto jump = engine::SkeletonData::Find("Spine/egg_SkeletonData")->FindAnimation("jump");
    ASSERT_TRUE(jump);
    EXPECT_GT(jump->duration, 0.7f);
}

}  // namespace
}  // namespace Tuvani::Velvetpaw
