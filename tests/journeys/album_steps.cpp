/*
 * Steps through the photo album for the journey tests. Each one that opens or closes something
 * waits for the result, so the steps can be called back to back.
 */
#include "journeys/album_steps.h"

#include "data/game_data.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "journeys/world_steps.h"

namespace album_steps {
namespace {

using drive::Driver;

std::string Slot(int index) { return fmt::format("Slot{}", index); }

// The button is looked up under Zoom, so one of the same name elsewhere is not hit. Waiting for
// Zoom to go keeps the next tap off the closing view.
void EndZoom(Driver& game, const char* button) {
    game.TapWhenShown(drive::Selector(button).Under("Zoom"));
    game.WaitUntilGone("Zoom");
}

}  // namespace

void OpenAlbum(Driver& game) {
    game.TapWhenShown("AlbumButton");
    game.WaitForScene(Tuvani::Velvetpaw::GameData::AlbumScene);
    WaitForPage(game);
}

void WaitForPage(Driver& game) {
    // The page is there before it takes touches; during a reveal its slots can already be read in
    // between.
    const auto page = game.WaitFor("Page").object;
    game.WaitUntil("the page takes touches", [&] { return engine::CanvasGroup::Of(*page).interactable; });
    game.WaitSeconds(0.6);
}

std::string PhotoIn(Driver& game, int slot) {
    return game.Get<engine::Image>(drive::Selector("Photo").Under(Slot(slot)))->picture.Name();
}

void ZoomPhoto(Driver& game, int slot) {
    game.TapWhenShown(Slot(slot));
    game.WaitFor("Zoom");
    game.WaitSeconds(1);
}

void ClosePhoto(Driver& game) { EndZoom(game, "Close"); }
void DeleteZoomedPhoto(Driver& game) { EndZoom(game, "Delete"); }

void LeaveAlbum(Driver& game) {
    game.TapWhenShown("BackButton");
    world_steps::WaitForHouse(game);
}

}  // namespace album_steps
