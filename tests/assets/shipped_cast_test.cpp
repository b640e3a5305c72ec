#include "data/cat_clothes.h"
#include "engine/skeleton/skeleton_animation.h"
#include "foundation/effects/d_resource_control.h"
#include "support/data_test.h"

namespace Tuvani::Velvetpaw {
namespace {

/// These names are put together at run time, so no loader checks them. A missing one logs an error, which fails the
/// test.
class ShippedCast : public DataTest {
protected:
    Ref<SkeletonAnimation> Skeleton(std::string_view name) {
        return Build(fmt::format("{{components: {{SkeletonAnimation: {{data: Spine/{}_SkeletonData}}}}}}", name))
            ->GetComponent<SkeletonAnimation>();
    }
};

TEST_F(ShippedCast, EveryShopItemHasAnIconAndFitsBothWearers) {
    const auto icons = DResourceControl::GetAtlas("dressroomAtlas");
    const std::array wearers{std::pair{CAT_TYPE::strawberry, Skeleton("cat")},
                             std::pair{CAT_TYPE::pompitto, Skeleton("pompitto")}};
    const auto& stores = Tables().CatCustomizeContainer().CustomizeStoreDatas;
    ASSERT_FALSE(stores.empty());

    for (const auto& store : stores) {
        const CAT_CUSTOMIZE part = store.CustomizeType;
        const std::string slot = part == CAT_CUSTOMIZE::wing ? "wing_left" : ToString(part);
        EXPECT_TRUE(icons.GetSprite(fmt::format("dressroom_icon_{}", part)));
        for (int index = 0; index < std::ssize(store.CustomizeStoreDatas); ++index) {
            const std::string item = fmt::format("{}_{}", part, index);
            EXPECT_TRUE(icons.GetSprite("dressroom_item_" + item)) << item;
            for (const auto& [type, skeleton] : wearers) {
                SetCatSlot(skeleton, type, part, index);
                EXPECT_EQ(skeleton->FindSlot(slot).Attachment(), item);
            }
        }
    }
}

}  // namespace
}  // namespace Tuvani::Velvetpaw
