/*
 * Runs the dress room's side menu, with a list of categories and a sliding panel of items.
 * Choosing a category takes the touches away, swaps the items while their panel is out of sight,
 * slides it in and gives the touches back. Choosing an item selects it, buys it or reports that it
 * cannot be bought. The two selected indices and the two button lists are shared by all of this,
 * and a button's index is its position in its list.
 */
#include "rooms/dress/category_ui.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/buttons/d_ui_button.h"
#include "foundation/common/geometry.h"
#include "foundation/pool/object_pool_extensions.h"
#include "hud/coins/coin_box_ui.h"
#include "hud/ui_manager.h"
#include "rooms/dress/ui_base_item.h"
#include "services/analytics/firebase_manager.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float PANEL_HIDDEN_X = 550;
constexpr float SCROLL_GUIDE_Y = 150;
constexpr float FURTHEST_SCROLL_Y = 1300;
constexpr float SCROLL_SECONDS = 1;

constexpr int THROWN_COINS = 5;
constexpr float THROWN_COIN_SCALE = 0.65f;
constexpr float THROW_SECONDS = 0.35f;

/// What happens only the first time after the game starts.
struct DoneOnce {
    bool itemScrollGuide = false;
    bool showRewardpopup = false;
};

std::string_view AnalyticsWord(int category) {
    constexpr std::array WORDS{"hair", "eye", "neck", "wing"};
    return category < std::ssize(WORDS) ? WORDS.at(category) : "";
}

}  // namespace

void CategoryUI::Describe(Fields& fields) {
    fields("panel", _panel)("itemPanel", _itemPanel)("canvasGroup", _canvasGroup)("duration", _duration);
    fields("categoryScrollrect", _categoryScrollrect)("itemScrollrect", _itemScrollrect);
    fields("itemPanel_Horizontal_show", _itemPanel_Horizontal_show);
    fields("itemPanel_Horizontal_hide", _itemPanel_Horizontal_hide);
    fields("resetBtn", _resetBtn)("checkBtn", _checkBtn);
    fields("instance_categoty", _instance_categoty)("instance_Item", _instance_Item);
}

void CategoryUI::Reset() {
    _selectIndex_category = _selectIndex_itme = NO_SELECTION;
    ResetCategory();
    ResetItem();
}

// Reset hands the buttons back first; DestroyAll then clears up what was made from the two
// originals.
void CategoryUI::Release() {
    Reset();
    DestroyAll(_instance_categoty);
    DestroyAll(_instance_Item);
}

// Drops the selection but keeps the buttons, unlike Reset.
void CategoryUI::UnSelect() {
    _selectIndex_category = _selectIndex_itme = NO_SELECTION;
    SetFocus(_itemList, NO_SELECTION);
    SetFocus(_categoryList, NO_SELECTION);
}

void CategoryUI::SetInteraction(bool active) { UIManager::Instance()->SetInteractionCanvasGroup(_canvasGroup, active); }

void CategoryUI::Show(Action oncompleted) {
    Tween::AnchoredMoveX(_panel, 0, _duration).SetEase(Ease::OutBack).OnComplete(oncompleted);
}

// The items slide away before the whole panel does. Touches stay off afterwards.
void CategoryUI::Hide(Action oncompleted) {
    SetInteraction(false);
    HideItem({this, [this, oncompleted] {
                  Tween::AnchoredMoveX(_panel, PANEL_HIDDEN_X, _duration).SetEase(Ease::InBack).OnComplete(oncompleted);
              }});
}

void CategoryUI::ShowItem(Action oncomplated) {
    // A slide that is still running would work against the new one.
    Tween::Kill(_itemPanel->Object());
    Tween::AnchoredMoveX(_itemPanel, _itemPanel_Horizontal_show, _duration)
        .SetEase(Ease::OutBack)
        .OnComplete(this, [this, oncomplated] {
            // The panel counts as open only when it has arrived, but as closed from the moment
            // HideItem starts.
            _isOpenItem = true;
            oncomplated();
        });
}

void CategoryUI::HideItem(Action oncomplated) {
    _isOpenItem = false;
    Tween::Kill(_itemPanel->Object());
    Tween::AnchoredMoveX(_itemPanel, _itemPanel_Horizontal_hide, _duration)
        .SetEase(Ease::InBack)
        .OnComplete(oncomplated);
}

void CategoryUI::OnSelectCategory(int index) {
    // A second tap on the same category would reload its items for nothing.
    if (index == _selectIndex_category) return;
    Extension::Play("dress_categry_select");
    _selectIndex_category = index;
    SwitchItem();
    SetFocus(_categoryList, index);
}

void CategoryUI::SwitchItem() {
    // Both branches end in ScrollEndInteraction, which gives the touches back.
    SetInteraction(false);
    if (_isOpenItem) {
        HideItem({this, [this] {
                      // The new items are loaded only when the old ones are out of sight.
                      ItemLoad();
                      ShowItem({this, &CategoryUI::ScrollEndInteraction});
                  }});
    } else {
        ItemLoad();
        ShowItem({this, &CategoryUI::ScrollGuide});
    }
}

// The first time, the list scrolls away and back to show that it can move: two loops of one second
// each. Later calls go straight on.
void CategoryUI::ScrollGuide() {
    if (std::exchange(PerRun<DoneOnce>().itemScrollGuide, true)) return ScrollEndInteraction();
    Tween::AnchoredMoveY(_itemScrollrect->Content(), SCROLL_GUIDE_Y, SCROLL_SECONDS)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(this, [this] { ScrollEndInteraction(); });
}

void CategoryUI::ScrollEndInteraction() {
    if (!_newItemFocus) return SetInteraction(true);
    // The list can scroll by what does not fit into the viewport. A content of 2000 in a viewport
    // of 800 stops at its end, 1200; one of 2400 could go to 1600 but stops at 1300.
    const float endOfList = _itemScrollrect->Content()->Height() - _itemScrollrect->Viewport()->Height();
    Tween::AnchoredMoveY(_itemScrollrect->Content(), std::min(endOfList, FURTHEST_SCROLL_Y), SCROLL_SECONDS)
        .OnComplete(this, [this] { SetInteraction(true); });
}

// The order matters: BuyItem is tried only for an item that ConfirmItem turns down. A negative
// index stands for no item and goes to Select without either.
void CategoryUI::OnSelectItem(int index) {
    if (index < 0 || ConfirmItem(index)) {
        Select(index);
    } else if (BuyItem(index)) {
        BuySuccess(index);
    } else {
        BuyFailed(index);
    }
}

void CategoryUI::Select(int index) {
    _selectIndex_itme = index;
    SetFocus(_itemList, index);
    ItemRefresh();
}

void CategoryUI::BuySuccess(int index) {
    // Category 1 and item 3 are logged as "dressroom_item_eye_3".
    FirebaseManager::Instance()->CoinUse(
        fmt::format("dressroom_item_{}_{}", AnalyticsWord(_selectIndex_category), index));
    // Nothing else can be chosen while the coins fly; the item is put on only when they have
    // arrived.
    SetInteraction(false);

    const Action wear{this, [this, index] {
                          // Reset also empties the item list, so without this check `at` would
                          // throw.
                          if (_selectIndex_category == NO_SELECTION) return;  // the child has left while the coins flew
                          _itemList.at(index)->BuySuccess({this, [] { Extension::Play("dress_purchase"); }});
                          Select(index);
                          SetInteraction(true);
                      }};
    const Vec2 tag = _itemList.at(index)->CoinCenter->Position();
    UIManager::Instance()->CoinCounter()->CoinPop(tag, THROWN_COIN_SCALE, THROWN_COINS, wear, THROW_SECONDS);
}

void CategoryUI::BuyFailed(int index) {
    // The first refusal after the start offers coins for watching an ad; later ones are shown on
    // the item itself.
    if (std::exchange(PerRun<DoneOnce>().showRewardpopup, true)) return _itemList.at(index)->BuyFailed();
    UIManager::Instance()->ShowCoinRewardADSPopupUI();
}

void CategoryUI::SetFocus(const Buttons& list, int index) {
    // Every button is told the chosen index, so that the one chosen before can drop its focus.
    // NO_SELECTION clears them all.
    for (const auto& button : list) button->OnFocus(index);
    _itemScrollrect->velocity = {0, -1};
    Layout::Rebuild(_itemScrollrect->Content()->Object());
}

void CategoryUI::ResetItem() {
    Empty(_itemList);
    // Momentum from the old list would otherwise carry the new one away from its top.
    _itemScrollrect->StopMovement();
    _itemScrollrect->Content()->SetAnchoredY(0);
}

void CategoryUI::Empty(Buttons& list) {
    // The list is emptied before the buttons are released, so it never holds one that is already
    // back in the pool.
    for (const auto& button : std::exchange(list, {})) {
        button->Release();
        Recycle(button);
    }
}

Ref<UIBaseItem> CategoryUI::AddCategoryButton(const std::string& icon) {
    return Append(_categoryList, CreateUIBaseItem(_instance_categoty, _categoryScrollrect->Content()->Object()), icon);
}

Ref<UIBaseItem> CategoryUI::AddItemButton(const std::string& icon) {
    return Append(_itemList, CreateUIBaseItem(_instance_Item, _itemScrollrect->Content()->Object()), icon);
}

Ref<UIBaseItem> CategoryUI::Append(Buttons& list, Ref<UIBaseItem> button, const std::string& icon) {
    // The size before the button is added is its index: the first gets 0. Handlers look buttons up
    // by this number, so the order must not change afterwards.
    button->Init(static_cast<int>(list.size()));
    button->SetIconSprite(Picture::Load(icon));
    return list.emplace_back(button);
}

Ref<UIBaseItem> CategoryUI::CreateUIBaseItem(Ref<UIBaseItem> original, Ref<SceneObject> parent) {
    const Ref<UIBaseItem> button = Spawn(original, parent);
    // A button from the pool may come back inactive and with an old transform, so both are set
    // anew.
    button->Object()->SetActive(true);
    DCommon::LocalReset(button->Object());
    return button;
}

}  // namespace Tuvani::Velvetpaw
