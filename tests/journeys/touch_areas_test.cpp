#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "foundation/input/user_input.h"
#include "journeys/journey.h"
#include "journeys/touch_steps.h"
#include "journeys/world_steps.h"
#include "world/cats/cat_model.h"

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

namespace {

using touch_steps::Pixels;
using touch_steps::Reached;
using touch_steps::Share;

constexpr std::size_t PRESSES = 12;     // on the cat and as many on the thing, for each place of the cat
constexpr float BESIDE = 0.25f;         // how far before or behind the thing's foot the cat stands
constexpr double LEAST_SHARE = 0.9;     // of all the presses of one kind
constexpr double LEAST_IN_A_ROW = 0.9;  // of the presses of one kind on one thing

bool IsInside(glm::ivec2 pixel, const Rect& world) {
    const Vec2 low = drive::WorldToScreen(world.min), high = drive::WorldToScreen(world.max);
    return pixel.x >= std::min(low.x, high.x) && pixel.x <= std::max(low.x, high.x) &&
           pixel.y >= std::min(low.y, high.y) && pixel.y <= std::max(low.y, high.y);
}

Pixels Within(const Pixels& pixels, const Rect& world) {
    Pixels inside;
    std::ranges::copy_if(pixels, std::back_inserter(inside), [&](glm::ivec2 pixel) { return IsInside(pixel, world); });
    return inside;
}

struct Row {
    std::string path;
    Share thing[2];  // with the cat behind, in front
    Share cat[2];
};

}  // namespace

class WhatShowsTakesThePressLong : public TouchAreas {
protected:
    /// Stands the cat before or behind the thing (behind it, where most of the cat shows through), and presses
    /// where each of them shows within the thing's touch area.
    void Measure(const Item& item, bool inFront, CatModel& cat, Share& onThing, Share& onCat,
                 std::size_t presses = PRESSES) {
        const auto thing = Find(item.path).object;
        const std::vector<Ref<Renderer>> body{cat.Skeleton()};
        const float y = thing->Position().y + (inFront ? -BESIDE : BESIDE);
        const auto seenAt = [&](float x) {
            touch_steps::StandAlone(*this, cat, {x, y});
            return touch_steps::SeenPixels(*this, body);
        };
        float x = item.area.Center().x;
        if (!inFront) {
            const float middle = x, quarter = item.area.Width() / 4;
            std::size_t most = Within(seenAt(middle), item.area).size();
            for (const float side : {middle - quarter, middle + quarter}) {
                const std::size_t seen = Within(seenAt(side), item.area).size();
                if (seen > most) std::tie(most, x) = std::pair(seen, side);
            }
        }
        seenAt(x);
        const auto pictures = touch_steps::PicturesOf(*thing);
        // What shows is read again before each press, and the press lands on that frame (PressAt): a thing that
        // turns or flies about, or a cat that breathes and wags, is pressed where it was seen, and a butterfly that
        // flies behind the cat in front of it only where it peeks out.
        const auto catSeen = [&] { return Within(touch_steps::SeenPixels(*this, body), item.area); };
        const auto thingSeen = [&] {
            return Within(touch_steps::Less(touch_steps::SeenPixels(*this, pictures), catSeen()), item.area);
        };
        const auto pressEach = [&](const std::function<Pixels()>& seen, Share& share, Reached wanted) {
            for (std::size_t i = 0; i < presses; ++i) {
                const Pixels now = touch_steps::Spread(seen(), presses);
                if (i >= now.size()) continue;
                if (touch_steps::IsUnderHud(now[i])) continue;
                ++share.pressed;
                const Reached reached = touch_steps::PressAt(*this, now[i], cat, *thing);
                share.reached += reached == wanted;
                if (reached != Reached::Thing) continue;
                // A pressed toy swells, and its picture with it; a decoration takes no touch while it answers one,
                // though the press was meant for the cat: the next ones wait, or they would count its rest as misses.
                WaitSeconds(0.5);
                const auto input = thing->GetComponent<Zelva::UserInput>();
                WaitUntil("it takes touches again", [&] { return input->IsActiveAndEnabled(); }, 10);
            }
        };
        pressEach(catSeen, onCat, Reached::Cat);
        pressEach(thingSeen, onThing, Reached::Thing);
    }

    Ref<CatModel> TheCat() { return Get<CatModel>(Cat(CAT_TYPE::orange)); }
};

// The child presses what it sees: a cat seen through the see-through parts of a toy is lifted, and the toy's own
// pictures still take their presses, with the cat behind it and in front of it.
TEST_P(WhatShowsTakesThePressLong, ForEveryToyAndDecorationAndACatBeforeAndBehindIt) {
    GetParam().garden ? OpenGarden(*this, GetParam().state) : OpenHouse(*this, GetParam().state);
    WaitSeconds(2);
    const auto cat = TheCat();
    std::vector<Row> rows;
    for (const Item& item : Items()) {
        BringIntoView(*this, item.path);
        WaitSeconds(1.5);  // until the view rests
        Row& row = rows.emplace_back(Row{item.path});
        for (const bool inFront : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, the cat {}", item.path, inFront ? "in front" : "behind"));
            Measure(item, inFront, *cat, row.thing[inFront], row.cat[inFront]);
        }
    }

    std::string table =
        "| toy or decoration | on it, cat behind | on it, cat in front | on the cat behind | "
        "on the cat in front |\n|---|---|---|---|---|\n";
    Share all[2][2];  // on the thing, on the cat; behind, in front
    for (const Row& row : rows) {
        table += fmt::format("| {} | {} | {} | {} | {} |\n", row.path.substr(row.path.rfind('/') + 1),
                             row.thing[0].Text(), row.thing[1].Text(), row.cat[0].Text(), row.cat[1].Text());
        for (const int inFront : {0, 1}) {
            const char* where = inFront ? ", the cat in front" : ", the cat behind";
            EXPECT_GE(row.thing[inFront].Ratio(), LEAST_IN_A_ROW) << row.path << where;
            EXPECT_GE(row.cat[inFront].Ratio(), LEAST_IN_A_ROW) << row.path << where;
            for (const int kind : {0, 1}) {
                const Share& share = kind ? row.cat[inFront] : row.thing[inFront];
                all[kind][inFront].reached += share.reached;
                all[kind][inFront].pressed += share.pressed;
            }
        }
    }
    table += fmt::format("| all | {} | {} | {} | {} |\n", all[0][0].Text(), all[0][1].Text(), all[1][0].Text(),
                         all[1][1].Text());
    for (const auto& kind : all) {
        for (const Share& share : kind) EXPECT_GE(share.Ratio(), LEAST_SHARE);
    }
    std::cout << table;
}

INSTANTIATE_TEST_SUITE_P(, WhatShowsTakesThePressLong,
                         testing::Values(Case{"House", false, SavedState::EverythingOwned()},
                                         Case{"Garden", true, SavedState::EverythingOwned().InGarden()}),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

class SeenThroughTheSails : public WhatShowsTakesThePressLong {};

// A cat called to the windmill stands behind it, its face between the sails.
TEST_P(SeenThroughTheSails, ACatBehindTheWindmillIsLiftedWhereItShowsAndTheWindmillKeepsItsOwnPresses) {
    OpenGarden(*this, GetParam().state);
    WaitSeconds(2);
    BringIntoView(*this, Toy(TOY_TYPE::windmill));
    WaitSeconds(1.5);
    const std::vector<Item> items = Items();
    const auto windmill = std::ranges::find_if(items, [](const Item& item) { return item.path.ends_with("windmill"); });
    ASSERT_NE(windmill, items.end());
    Share onWindmill, onCat;
    Measure(*windmill, false, *TheCat(), onWindmill, onCat, 30);
    EXPECT_GE(onCat.pressed, 20);
    EXPECT_GE(onCat.Ratio(), LEAST_SHARE) << onCat.Text();
    EXPECT_GE(onWindmill.Ratio(), LEAST_SHARE) << onWindmill.Text();
    std::cout << "the cat " << onCat.Text() << ", the windmill " << onWindmill.Text() << "\n";
}

INSTANTIATE_TEST_SUITE_P(, SeenThroughTheSails,
                         testing::Values(Case{"Garden", true, SavedState::EverythingOwned().InGarden()}),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });
