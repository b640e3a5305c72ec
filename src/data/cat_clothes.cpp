/*
 * Dresses cat skeletons by putting attachment names into their slots, one clothing part at a time.
 * SetCatSlotRefresh reads the player's saved choice for each part and hands it to SetCatSlot,
 * which also switches the slots that depend on that part. The test component goes through the same
 * function as CAT_TYPE::none, so it takes the branches of an ordinary cat.
 */
#include "data/cat_clothes.h"

#include "data/user_control.h"
#include "devtools/test_menu/m_test.h"
#include "engine/skeleton/skeleton_animation.h"
#include "foundation/common/skeletons.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr int ITEMS_FOR_SALE = 12;
constexpr const char* RIBBON = "pmt_hair_ribbon";
constexpr const char* MARK = "mark";

// Neck items 0, 5 and 8 have no extra piece; for them, as for a negative index, the decoration
// slot gets no item.
bool HasNeckDecoration(int index) { return index > 0 && index != 5 && index != 8; }

}  // namespace

void Define::SetCatSlot(Ref<SkeletonAnimation> skeleton, CAT_TYPE type, CAT_CUSTOMIZE part, int index) {
    const bool isGuide = type == CAT_TYPE::pompitto;
    const bool isWorn = index >= 0;
    // Hair with index 3 gives "hair_3".
    const std::string item = isWorn ? fmt::format("{0}_{1}", part, index) : "";

    if (part == CAT_CUSTOMIZE::wing) {
        // Both wings share one name. The guide falls back to its basic wings when none are worn.
        for (const char* slot : {"wing_left", "wing_right"}) {
            DCommon::SetSlot(skeleton, slot, isGuide && !isWorn ? "wing_basic" : item);
        }
        return;
    }
    DCommon::SetSlot(skeleton, ToString(part), item);
    // The guide shows either its ribbon or a hair item, not both.
    if (part == CAT_CUSTOMIZE::hair && isGuide) DCommon::SetSlot(skeleton, RIBBON, isWorn ? "" : RIBBON);
    // What grows on a kitten's head would stick out beside a hat.
    if (part == CAT_CUSTOMIZE::hair && !isGuide) DCommon::SetSlot(skeleton, MARK, isWorn ? "speckles" : MARK);
    if (part == CAT_CUSTOMIZE::neck && !isGuide) {
        const std::string decoration = HasNeckDecoration(index) ? fmt::format("{0}_deco_{1}", part, index) : "";
        DCommon::SetSlot(skeleton, "neck_deco_1", decoration);
    }
}

void Define::SetCatSlotRefresh(Ref<SkeletonAnimation> skeleton, CAT_TYPE type) {
    for (const CAT_CUSTOMIZE part : EnumValues<CAT_CUSTOMIZE>()) {
        SetCatSlot(skeleton, type, part, UserControl::UserData().userCatData.GetPart(type, part));
    }
}

REGISTER_COMPONENT(CatSlotExtention);

void CatSlotExtention::Awake() { _skeleton = GetComponent<SkeletonAnimation>(); }

void CatSlotExtention::SetPart(CAT_CUSTOMIZE part, int index) { SetCatSlot(_skeleton, CAT_TYPE::none, part, index); }

void CatSlotExtention::Test() {
    for (const CAT_CUSTOMIZE part : EnumValues<CAT_CUSTOMIZE>()) {
        for (int index = 0; index < ITEMS_FOR_SALE; ++index) {
            // The lambda copies part and index, because the button is pressed after the loop has
            // moved on.
            MTest::AddButton(fmt::format("cat_cus@{}@장착@{}", part, index),
                             {this, [=, this] { SetPart(part, index); }});
        }
        MTest::AddButton(fmt::format("cat_cus@{}@해제", part), {this, [=, this] { SetPart(part, -1); }});
    }
}

}  // namespace Tuvani::Velvetpaw
