/*
 * Runs the album's page: it plays the opening, fills the slots from the photo store and deletes
 * photos. If a new photo is waiting, the UI takes no touches, the front slot is hidden and the
 * older photos are shown one slot back. When the opening has ended, Reveal hands the new photo to
 * AlbumUIFocus, which shows it, calls back NewItemTweenSwift and gives the touches back.
 */
#include "rooms/album/album_ui.h"

#include "devtools/test_menu/m_test.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "foundation/common/tween_presets.h"
#include "hud/clock_text.h"
#include "hud/ui_manager.h"
#include "rooms/album/album_ui_focus.h"
#include "rooms/album/album_ui_item.h"
#include "rooms/photos/photo_game_data.h"
#include "rooms/photos/photo_store.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr int COVER_OPEN_EVENT = 2;  // the first is the lock's
constexpr Vec2 PAGE_START_POSITION{0, 33};
constexpr Vec2 PAGE_START_SCALE{0.09f, 0.16f};
constexpr float PAGE_FADE_SECONDS = 0.1f;
constexpr float PAGE_MOVE_SECONDS = 0.3f;
constexpr float PAGE_GROW_SECONDS = 0.5f;
constexpr float REVEAL_DELAY = 0.2f;

}  // namespace

REGISTER_COMPONENT(AlbumUI);

void AlbumUI::Describe(Fields& fields) {
    fields("skeletonGraphic", _skeletonGraphic)("albumTransform", _albumTransform)("scrollRect", _scrollRect);
    fields("scrollCanvaGroup", _scrollCanvaGroup)("focus", _focus)("timeText", _timeText);
}

void AlbumUI::Start() {
    const auto showTime = [this] { _timeText->text = ClockText(); };
    // Fills the text without waiting for the first tick of the interval.
    showTime();
    Stream::Interval(this, 1, showTime);
}

void AlbumUI::ShowAlbum() {
    MTest::AddButton("Album New Focus", {this, &AlbumUI::Reveal});
    _skeletonGraphic->Object()->SetActive(true);
    Extension::Play("album_unlock");
    const TrackEntry opening = _skeletonGraphic->SetAnimation(0, "on", false);
    opening.OnEvent("on", {this, [this] {
                               if (++_openingEvents == COVER_OPEN_EVENT) ShowPage();
                           }});

    // The slots are filled here, while the flag for a new photo is still set, so that the front
    // one is hidden before the page appears.
    ItemInitialized();
    if (!Core::GameData::SaveNewImage()) return;
    const auto ui = UIManager::Instance();
    // From here the whole UI ignores touches until AlbumUIFocus has put the new photo into its
    // slot.
    ui->SetInteractionCanvasGroup(ui->UICanvasGroup(), false);
    NewItemBatch();
    opening.OnComplete({this, [this] { DCommon::DelayCallback(REVEAL_DELAY, {this, &AlbumUI::Reveal}); }});
}

void AlbumUI::ShowPage() {
    const Ref<SceneObject> page = _albumTransform->Object();
    // The child must not scroll while the page is still growing; the end of the scale tween allows
    // it again.
    _scrollRect->SetEnabled(false);
    page->SetActive(true);
    Tween::Fade(_scrollCanvaGroup, 1, PAGE_FADE_SECONDS).From(0);
    _albumTransform->SetAnchoredPosition(PAGE_START_POSITION);
    Tween::AnchoredMoveY(page, 0, PAGE_MOVE_SECONDS).SetEase(Ease::InFlash);
    Tween::Scale(page, 1, PAGE_GROW_SECONDS).From(PAGE_START_SCALE).SetEase(Ease::InFlash).OnComplete(this, [this] {
        _scrollRect->SetEnabled(true);
    });
}

void AlbumUI::Reveal() {
    _items.front()->OnNewImageFocus();
    // The flag is cleared once the photo is shown. If it stayed set, the refill after a deletion
    // would hide the front slot again.
    Core::GameData::SaveNewImage() = false;
}

void AlbumUI::ItemInitialized() {
    _items = _scrollRect->Content()->Object()->GetComponentsInChildren<AlbumUIItem>(Include::Inactive);
    // Only the newest photos have a slot, and only they are read: the folder may hold many more.
    const int count = Core::Util::GetSketchbookFileSize();
    // With 30 files and 12 slots the reading starts at 18; with 5 files the difference is negative
    // and it starts at 0.
    std::vector<Picture> photos =
        Core::Util::GetSketchbookSprites(std::max(0, count - static_cast<int>(_items.size())), count);
    // The store has its oldest photo first, the page its newest.
    std::ranges::reverse(photos);
    // Fills up with empty pictures, so that each slot has an entry and those without a photo look
    // empty.
    photos.resize(_items.size());
    for (int i = 0; i < std::ssize(_items); ++i) _items[i]->Init(this, i, photos[i]);
    if (Core::GameData::SaveNewImage()) _items.front()->Hide();
}

void AlbumUI::NewItemBatch() {
    // The photo of slot 1 goes into slot 0, that of slot 2 into slot 1, and so on. Slot 0 keeps
    // its own, which is the new one and is hidden.
    for (size_t i = _items.size() - 1; i > 0; --i) _items[i]->SetMaskParent(_items[i - 1]->Object());
}

void AlbumUI::NewItemTweenSwift() {
    for (size_t i = 1; i < _items.size(); ++i) _items[i]->SetMaskRepositionTween();
}

// Slots count from the newest photo, files from the oldest: with 10 files, slot 0 is file 9 and
// slot 3 is file 6.
int AlbumUI::GetDeleteIndex(int index) { return Core::Util::GetSketchbookFileSize() - 1 - index; }

void AlbumUI::DeleteAlbum(int index) {
    Core::Util::DeleteImageFile(GetDeleteIndex(index));
    // Reads everything again, since each older photo moves up and one that had no slot may now get
    // the last.
    ItemInitialized();
}

void AlbumUI::SetInteraction(bool interactable) {
    UIManager::Instance()->SetInteractionCanvasGroup(_scrollCanvaGroup, interactable);
}

void AlbumUI::OnClickAlbun(int index, Ref<RectTransform> target, Vec2 position) {
    _focus->Init(index, target, position);
}

void AlbumUI::OnNewItemFocus(Ref<RectTransform> target, Vec2 position) {
    _focus->OnFirstNewImageFocus(target, position);
}

}  // namespace Tuvani::Velvetpaw
