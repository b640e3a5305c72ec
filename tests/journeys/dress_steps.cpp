/*
 * Steers a visit to the dress room with the same touches a player would make. Buttons are
 * recognised by the picture they show, and after a touch that may set coins or lists in motion the
 * steps wait until the shelf takes touches again. The order is fixed: enter, choose, confirm, then
 * go home, and DressUp runs through all of it.
 */
#include "journeys/dress_steps.h"

#include "data/game_data.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace dress_steps {
namespace {

using namespace Tuvani::Velvetpaw;
using drive::Driver;
using drive::Selector;

constexpr float WELL_IN_LIST = 220;  // pixels from its middle

// The name is captured by value because the selector is used after this call has returned.
Selector ButtonShowing(const std::string& icon) {
    return drive::With("UIBaseItem").Where(icon, [icon](const SceneObject& button) {
        return button.Find("Face/Icon")->GetComponent<Image>()->picture.Name() == icon;
    });
}

// Drags the list until the item is less than 220 pixels from its middle, looking the item up again
// after each stroke. An item 300 pixels below gets a stroke from 150 below the middle to 150
// above; one 1000 below is held to 220 each way, a stroke of 440. After ten strokes it gives up
// silently.
void ScrollTo(Driver& game, const Selector& item) {
    const Vec2 middle = game.PointOf("Items");
    for (int stroke = 0; stroke < 10; ++stroke) {
        const float below = game.Find(item).screen.y - middle.y;
        if (std::abs(below) < WELL_IN_LIST) return;
        const Vec2 reach{0, std::clamp(below / 2, -WELL_IN_LIST, WELL_IN_LIST)};
        game.Drag(middle + reach, middle - reach);
        game.WaitSeconds(1);
    }
}

}  // namespace

Selector Category(CAT_CUSTOMIZE part) { return ButtonShowing(fmt::format("dressroom_icon_{}", part)); }
Selector Item(CAT_CUSTOMIZE part, int index) { return ButtonShowing(fmt::format("dressroom_item_{}_{}", part, index)); }

void EnterDressRoom(Driver& game, CAT_TYPE cat) {
    world_steps::CarryCat(game, cat, TOY_TYPE::dressroom);
    game.WaitForScene(GameData::DressRoomScene);
    WaitForShop(game);
}

void WaitForShop(Driver& game) {
    // The shelf must exist before the next wait, which reads its object directly.
    game.WaitFor("Shelf");
    game.WaitUntil("the shop takes touches", [&] { return CanvasGroup::Of(*game.Find("Shelf").object).interactable; });
}

void OpenCategory(Driver& game, CAT_CUSTOMIZE part) {
    game.TapWhenShown(Category(part));
    WaitForShop(game);
}

void ChooseItem(Driver& game, CAT_CUSTOMIZE part, int index) {
    OpenCategory(game, part);
    ScrollTo(game, Item(part, index));
    game.TapWhenShown(Item(part, index));
    WaitForShop(game);
}

void ConfirmOutfit(Driver& game) {
    game.WaitSeconds(0.6);
    game.TapWhenShown("Done");
    game.WaitUntil("the cat dances", [&] { return game.Find("Boutique/Cat").animation == "dance"; });
}

void ComeHomeToParty(Driver& game) {
    world_steps::WaitForHouse(game);
    // The lights must be seen to appear first. Before the party there are none either, and the
    // wait for its end would be over at once.
    game.WaitUntil("the party begins", [&] { return game.Count("DressRoomLight") > 0; });
    game.WaitUntil("the party is over", [&] { return game.Count("DressRoomLight") == 0; });
}

void DressUp(Driver& game, CAT_TYPE cat, int index) {
    using enum CAT_CUSTOMIZE;
    EnterDressRoom(game, cat);
    for (const CAT_CUSTOMIZE part : {hair, eye, neck, wing}) ChooseItem(game, part, index);
    ConfirmOutfit(game);
    ComeHomeToParty(game);
}

}  // namespace dress_steps
