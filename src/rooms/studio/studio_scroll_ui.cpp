/*
 * Runs the studio's side bar, which slides in, offers a button for each kind and fills a second
 * sliding panel with that kind's entries. Init builds the category buttons and, once the bar has
 * arrived, selects the first category. Selecting another one closes an open panel, refills it and
 * opens it again. A picked entry goes to the studio content, which then says which entries to mark
 * as chosen. Input is blocked during the slides, and the check button ends the visit to the bar by
 * hiding it before the capture.
 */
#include "rooms/studio/studio_scroll_ui.h"

#include "data/d_game_key_bundle.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/buttons/d_ui_button.h"
#include "foundation/common/d_common.h"
#include "foundation/effects/d_effect_manager.h"
#include "foundation/pool/object_pool_extensions.h"
#include "rooms/studio/studio_content.h"
#include "rooms/studio/studio_ui_base_item.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float BAR_SHOWN_X = -40;
constexpr float BAR_HIDDEN_X = 600;
constexpr float PANEL_OPEN_X = 20.5f;
constexpr float PANEL_CLOSED_X = 183;
constexpr float CHECK_SECONDS = 0.5f;
constexpr float CHECK_DELAY = 0.5f;
constexpr float CHECK_OVERSHOOT = 1.2f;
constexpr float BIG_STICKER_SCALE = 0.35f;
constexpr float SMALL_STICKER_SCALE = 0.6f;

/// The guide's portrait comes first, before those of the ordinary cats.
int PortraitNumber(CAT_TYPE type) { return type == CAT_TYPE::pompitto ? 0 : static_cast<int>(type) + 1; }

}  // namespace

REGISTER_COMPONENT(StudioScrollUI);

void StudioScrollUI::Describe(Fields& fields) {
    fields("categoryRectTransform", _categoryRectTransform)("itemRectTransform", _itemRectTransform);
    fields("itemScrollRect", _itemScrollRect)("pageBtn", _pageBtn)("checkBtn", _checkBtn);
    fields("categoryItem", _categoryItem)("slotItem", _slotItem)("studioContent", _studioContent);
    fields("canvasGroup", _canvasGroup)("scrollMoveSpeed", _scrollMoveSpeed);
}

void StudioScrollUI::Init() {
    Greet();
    Reset();
    CreateCategoty();
    _pageBtn->onClick.Add(this, [this] {
        Extension::Play("studio_button");
        _isOpen ? CloseSlide() : OpenSlide();
    });
    // Input stays blocked until the bar has slid in. The callback lifts the block, and selecting
    // category 0 sets it again until the panel is open.
    SetInteraction(false);
    Show({this, [this] {
              SetInteraction(true);
              OnSelectCategory(0);
              ShowCheckButton();
          }});
}

void StudioScrollUI::Release() { DestroyAll(_slotItem); }

void StudioScrollUI::Reset() {
    Select_CategoryIndex.reset();
    // The literal false picks the bool overload of OnFocus, which sets the frame directly instead
    // of comparing an index.
    for (const auto& button : _categotyList) button->OnFocus(false);
    ClearItems();
}

void StudioScrollUI::Greet() {
    if (Prefs::HasKey(DGameKeyBundle::StudioScrollFirst)) {
        Extension::Play("narr_kitten_34");
        return;
    }
    Extension::Play("narr_kitten_32", {this, [] { Extension::Play("narr_kitten_33"); }});
    // The key is written as soon as the first clip has been started, so leaving halfway through
    // the greeting still counts as greeted.
    Prefs::SetInt(DGameKeyBundle::StudioScrollFirst, 1);
}

void StudioScrollUI::Show(Action done) {
    Extension::Play("studio_bar_appear");
    Tween::AnchoredMoveX(Object(), BAR_SHOWN_X, _scrollMoveSpeed).SetEase(Ease::OutBack).OnComplete(done);
}

void StudioScrollUI::Hide(Action done) {
    Extension::Play("studio_bar_disappear");
    SetInteraction(false);
    Tween::AnchoredMoveX(Object(), BAR_HIDDEN_X, _scrollMoveSpeed).SetEase(Ease::InBack).OnComplete(done);
}

// The button can be pressed only once it has grown in: after 0.5 seconds of delay and 0.5 of
// scaling, the end of the tween enables it and attaches its handler.
void StudioScrollUI::ShowCheckButton() {
    Extension::Play("studio_check_appear");
    _checkBtn->Object()->SetActive(true);
    _checkBtn->interactable = false;
    Tween::Scale(_checkBtn->Object(), 1, CHECK_SECONDS)
        .From(0)
        .SetDelay(CHECK_DELAY)
        .SetEase(Ease::OutBack)
        .OnComplete(this, [this] {
            _checkBtn->interactable = true;
            _checkBtn->onClick.Add(this, &StudioScrollUI::OnCheck);
        });
}

void StudioScrollUI::OnCheck() {
    Extension::Play("studio_check_select");
    SetInteraction(false);
    // The steps are chained through callbacks, so that the capture starts only after the button
    // has shrunk, an open panel has closed and the bar has slid away.
    const Action leave{this, [this] { Hide({this, [this] { _studioContent->OnCapture(); }}); }};
    Tween::Scale(_checkBtn->Object(), 0, CHECK_SECONDS)
        .SetEase(Ease::InBack, CHECK_OVERSHOOT)
        .OnComplete(this, [this, leave] { _isOpen ? CloseSlide(leave) : leave(); });
}

void StudioScrollUI::CreateCategoty() {
    for (const StudioType type : EnumValues<StudioType>()) {
        // The enum value is the button's index. OnSelectCategory casts it back, and focus is
        // matched against it, so the two must stay the same number.
        const int index = static_cast<int>(type);
        const Ref<StudioUIBaseItem> button = Instantiate(_categoryItem, _categoryRectTransform);
        button->Object()->SetName(fmt::format("Category_{}", type));
        button->Init(index);
        button->SetIconSprite(StudioDB::GetSprite(fmt::format("studio_icon_{}", type)));
        button->Button->onClick.Add(this, [this, index] { OnSelectCategory(index); });
        _categotyList.push_back(button);
    }
}

void StudioScrollUI::OnSelectCategory(int index) {
    const auto type = static_cast<StudioType>(index);
    // An empty optional equals no type, so the first selection after a reset goes through.
    // Choosing the current category again only reopens a closed panel and keeps its entries.
    if (type == Select_CategoryIndex) {
        if (!_isOpen) OpenSlide();
        return;
    }
    // Set before the slide, because CreateItem reads it later, when the panel may first have had
    // to close.
    Select_CategoryIndex = type;
    Extension::Play("studio_categry_select");
    // An int goes to the overload that compares it with each button's own index: with index 2,
    // button 2 gets the focused frame and the others lose theirs.
    for (const auto& button : _categotyList) button->OnFocus(index);
    ToggleSlide();
}

void StudioScrollUI::ClearItems() {
    // The member is emptied first, so it holds no button that has gone back to the pool. Release
    // must come before Recycle: Init does not remove click handlers, and a reused button would run
    // its old one beside the new.
    for (const auto& button : std::exchange(_itemList, {})) {
        button->Release();
        Recycle(button);
    }
}

void StudioScrollUI::CreateItem() {
    ClearItems();
    const StudioType type = *Select_CategoryIndex;
    // Cats are counted from the player's own list, and the other kinds from the catalogue.
    const int count =
        type == StudioType::cat ? static_cast<int>(_studioContent->userCatDataList.size()) : StudioDB::Count(type);
    for (int index = 0; index < count; ++index) {
        const Ref<StudioUIBaseItem> button = Spawn(_slotItem, _itemScrollRect->Content()->Object());
        DCommon::LocalReset(button->Object());
        button->Object()->SetName(fmt::format("Slot_{}_{}", type, index));
        // Init hides both the picture and the skeleton, and ShowEntry turns one of them back on,
        // so their order matters.
        button->Init(index);
        ShowEntry(button, index);
        button->Button->onClick.Add(this, [this, index] { OnSelectItem(index); });
        _itemList.push_back(button);
    }
    RefreshItemFocus();
}

void StudioScrollUI::ShowEntry(Ref<StudioUIBaseItem> button, int index) const {
    const StudioType type = *Select_CategoryIndex;
    if (type == StudioType::big || type == StudioType::small) {
        const float scale = type == StudioType::big ? BIG_STICKER_SCALE : SMALL_STICKER_SCALE;
        return button->SetSkeleton(StudioDB::StickerSkeleton(type, index), scale);
    }
    // A cat's picture follows its type, not its place in the list: a cat of type value 3 uses
    // number 4, and pompitto uses 0.
    const int number = type == StudioType::cat ? PortraitNumber(_studioContent->userCatDataList[index]) : index;
    button->SetIconSprite(StudioDB::GetSprite(fmt::format("studio_item_{}_{}", type, number)));
}

void StudioScrollUI::OnSelectItem(int index) {
    if (Select_CategoryIndex == StudioType::back) {
        PlayEffect("studio/01_mini_spread_burst", _itemList[index]->Object()->Position());
    }
    Extension::Play("studio_sticker");
    _studioContent->StudioChange(*Select_CategoryIndex, index);
    RefreshItemFocus();
}

// The marks come from what the content confirms, not from the index clicked. The selection must be
// set whenever there are items; Reset clears both together.
void StudioScrollUI::RefreshItemFocus() {
    for (int i = 0; i < std::ssize(_itemList); ++i)
        _itemList[i]->OnFocus(_studioContent->Confirm(*Select_CategoryIndex, i));
}

void StudioScrollUI::OpenSlide() {
    Stream::AfterFrames(this, 1, [this] {
        // Stopping first keeps the glide of an earlier scroll from carrying the content away from
        // its start again.
        _itemScrollRect->StopMovement();
        _itemScrollRect->Content()->SetAnchoredPosition({});
    });
    SetInteraction(false);
    _pageBtn->GetComponent<Image>()->picture = StudioDB::GetSprite("stickerbar_open");
    Tween::AnchoredMoveX(_itemRectTransform, PANEL_OPEN_X, _scrollMoveSpeed)
        .SetEase(Ease::OutBack)
        .OnComplete(this, [this] {
            // The flag turns true at the end of opening but false at the start of closing, so it
            // means fully open. Blocked input keeps the player from toggling in between.
            _isOpen = true;
            SetInteraction(true);
        });
}

void StudioScrollUI::CloseSlide(Action done) {
    _isOpen = false;
    SetInteraction(false);
    _pageBtn->GetComponent<Image>()->picture = StudioDB::GetSprite("stickerbar_close");
    Tween::AnchoredMoveX(_itemRectTransform, PANEL_CLOSED_X, _scrollMoveSpeed)
        .SetEase(Ease::InBack)
        .OnComplete(this, [this, done] {
            // Input comes back before done runs, so a continuation that blocks it again, such as
            // OpenSlide or Hide, has the last word.
            SetInteraction(true);
            done();
        });
}

void StudioScrollUI::ToggleSlide() {
    // The entries are replaced only while the panel is closed, so the player does not see them
    // change.
    const Action refill{this, [this] {
                            CreateItem();
                            OpenSlide();
                        }};
    _isOpen ? CloseSlide(refill) : refill();
}

void StudioScrollUI::SetInteraction(bool interactable) {
    _canvasGroup->interactable = interactable;
    _canvasGroup->blocksRaycasts = interactable;
}

}  // namespace Tuvani::Velvetpaw
