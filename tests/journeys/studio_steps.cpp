/*
 * Plays a visit to the photo studio as a finger would, by taps, drags and waits on the driver it
 * is given. The steps build on each other: enter from the house, choose and place entries, finish
 * decorating, aim, press the shutter. Kind and index together name both the slot in the list and
 * the item on the stage, which is how a placed item is found again.
 */
#include "journeys/studio_steps.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas_group.h"

namespace studio_steps {
namespace {

using engine::Vec2;

constexpr float LIST_MARGIN = 40;  // pixels at each end of the screen where a button cannot be tapped

void WaitForBar(drive::Driver& game) {
    game.WaitUntil("the side bar is at rest", [&] { return game.Get<engine::CanvasGroup>("Bar")->interactable; });
}

void ScrollListTo(drive::Driver& game, const drive::Selector& slot) {
    const float height = engine::Screen::Size().y;
    const Vec2 middle = game.PointOf("Bar/Panel/List");
    for (int drags = 0; drags < 20; ++drags) {
        const float y = game.Find(slot).screen.y;
        if (y > LIST_MARGIN && y < height - LIST_MARGIN) return;
        // The drag carries the slot towards the middle of the list. On a screen 720 high it covers
        // 480 pixels, from 240 on the slot's side of the middle to 240 on the other.
        const Vec2 half{0, (y < middle.y ? -height : height) / 3};
        game.Drag(middle + half, middle - half);
        game.WaitSeconds(1);
    }
    game.Fail("The list does not scroll to " + slot.Description());
}

}  // namespace

void EnterStudio(drive::Driver& game, CAT_TYPE guest) {
    world_steps::CarryCat(game, guest, world_steps::TOY_TYPE::studio);
    game.WaitForScene("04.Studio");
    game.WaitFor("CheckButton");
    game.WaitSeconds(0.6);
}

void Choose(drive::Driver& game, StudioType type, int index) {
    WaitForBar(game);
    game.TapWhenShown(fmt::format("Category_{}", type));
    WaitForBar(game);
    const drive::Selector slot = fmt::format("Slot_{}_{}", type, index);
    ScrollListTo(game, slot);
    game.TapWhenShown(slot);
    game.WaitSeconds(0.3);
}

drive::Selector Item(StudioType type, int index) { return fmt::format("Items/{}_{}", type, index); }

void Place(drive::Driver& game, StudioType type, int index, Vec2 world) {
    // The entry must not be on the stage yet: choosing one that is there takes it off, and the
    // drag would find nothing.
    Choose(game, type, index);
    game.Drag(Item(type, index), drive::WorldToScreen(world));
}

void FinishDecorating(drive::Driver& game) {
    WaitForBar(game);
    game.TapWhenShown("CheckButton");
    game.WaitFor("Shutter");
    game.WaitSeconds(0.6);
}

void AimAt(drive::Driver& game, Vec2 world) {
    game.Down(game.PointOf("Viewfinder"));
    game.Slide(drive::WorldToScreen(world));
    // The finger stays down so that the frame can arrive before it is let go.
    game.WaitSeconds(1.5);
    game.Up();
    game.WaitFrames(2);
}

void PressShutter(drive::Driver& game) { game.TapWhenShown("Shutter"); }

void TakeAPhotoOf(drive::Driver& game, CAT_TYPE guest) {
    EnterStudio(game, guest);
    Choose(game, StudioType::back, 1);
    Place(game, StudioType::big, 6, {2, 0.8f});
    Choose(game, StudioType::particle, 0);
    FinishDecorating(game);
    AimAt(game, {-1, -0.5f});
    PressShutter(game);
    world_steps::WaitForHouse(game);
}

}  // namespace studio_steps
