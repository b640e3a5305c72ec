#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "journeys/journey.h"
#include "journeys/world_steps.h"

using namespace Tuvani::Velvetpaw;
using namespace world_steps;

namespace {

/// What takes the touch, and the rectangle round what is drawn, in the world.
struct Item {
    std::string path;
    Rect area;
    Rect picture;
};

constexpr float SLIVER = 0.05f;  // narrower than this is no place for a finger

std::optional<Rect> Overlap(const Rect& a, const Rect& b) {
    const Rect both{glm::max(a.min, b.min), glm::min(a.max, b.max)};
    if (both.Width() <= SLIVER || both.Height() <= SLIVER) return std::nullopt;
    return both;
}

/// Where its touch area reaches past its picture.
std::vector<Rect> Overhang(const Item& item) {
    const Rect& area = item.area;
    const Rect& picture = item.picture;
    return {{area.min, {picture.min.x, area.max.y}},
            {{picture.max.x, area.min.y}, area.max},
            {area.min, {area.max.x, picture.min.y}},
            {{area.min.x, picture.max.y}, area.max}};
}

struct Case {
    const char* name;
    bool garden;
    SavedState state;
};

SavedState AllBoxed(SavedState state) {
    for (int type = 1; type <= static_cast<int>(TOY_TYPE::ballmachine); ++type)
        state.BoxedToy(static_cast<TOY_TYPE>(type));
    return state;
}

}  // namespace

class TouchAreas : public Journey, public testing::WithParamInterface<Case> {
protected:
    std::vector<Item> Items() {
        std::vector<drive::Sighting> found = FindAll(With("ToyItem"));
        std::ranges::copy(FindAll(With("DecoItem")), std::back_inserter(found));
        std::ranges::copy(FindAll(With("DecoItemToggle")), std::back_inserter(found));
        std::vector<Item> items;
        for (const auto& sighting : found) {
            const auto collider = sighting.object->GetComponent<Collider>();
            if (!collider || !collider->IsEnabled()) continue;
            std::optional<Rect> picture;
            for (const auto& part : sighting.object->GetComponentsInChildren<Renderer>()) {
                const std::optional<Rect> bounds = part->IsActiveAndEnabled() ? part->CullingBounds() : std::nullopt;
                if (bounds) picture = picture ? picture->Union(*bounds) : *bounds;
            }
            if (picture) items.push_back({sighting.path, collider->Bounds(), *picture});
        }
        return items;
    }
};

// Where two overlap, the one in front takes the touch: so none may reach past its own picture onto another's.
TEST_P(TouchAreas, NoToyOrDecorationTakesTheTouchesOfAnotherOnesPicture) {
    GetParam().garden ? OpenGarden(*this, GetParam().state) : OpenHouse(*this, GetParam().state);
    WaitSeconds(2);
    const std::vector<Item> items = Items();
    ASSERT_GT(items.size(), 20u);
    for (const Item& reaching : items) {
        for (const Item& covered : items) {
            const std::optional<Rect> tappable = Overlap(covered.area, covered.picture);
            if (&reaching == &covered || !tappable) continue;
            for (const Rect& overhang : Overhang(reaching)) {
                const std::optional<Rect> lost = Overlap(overhang, *tappable);
                EXPECT_FALSE(lost) << reaching.path << " takes " << covered.path << " from " << lost->min.x << ", "
                                   << lost->min.y << " to " << lost->max.x << ", " << lost->max.y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    , TouchAreas,
    testing::Values(Case{"HouseOpen", false, SavedState::EverythingOwned()},
                    Case{"GardenOpen", true, SavedState::EverythingOwned().InGarden()},
                    Case{"HouseInBoxes", false, AllBoxed(SavedState::EverythingOwned())},
                    Case{"GardenInBoxes", true, AllBoxed(SavedState::EverythingOwned().InGarden())},
                    Case{"HouseForSale", false, SavedState::AfterTutorial().GardenOpen()},
                    Case{"GardenForSale", true, SavedState::AfterTutorial().GardenOpen().InGarden()}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });
