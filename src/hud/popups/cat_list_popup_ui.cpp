/*
 * Fills one row for each cat and borrows the HUD's coin counter while the list is open. Rows start
 * to take taps once the opening has finished. Every way out goes through Close, which silences the
 * rows at once and, after the animation, returns the counter, runs the caller's action and
 * recycles the popup. That is how a called cat sets off only when the list is gone.
 */
#include "hud/popups/cat_list_popup_ui.h"

#include "data/game_data.h"
#include "data/user_control.h"
#include "foundation/pool/m_object_pool.h"
#include "hud/absolute_ui.h"
#include "hud/coins/coin_box_ui.h"
#include "hud/popups/popup_button.h"
#include "hud/ui_manager.h"
#include "toys/toy_manager.h"
#include "world/cats/cat_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

Ref<AbsoluteUI> Hud() { return UIManager::Instance()->AbsoluteUI; }

}  // namespace

REGISTER_COMPONENT(CatListPopupUI);

void CatListPopupUI::Describe(Fields& fields) {
    PopupUIBase::Describe(fields);
    fields("itemList", _itemList);
}

void CatListPopupUI::Init() {
    const auto& cats = GameData::Instance()->DBCatDataList();
    // Rows take their cats in table order; at throws if there are more rows than cats.
    for (size_t row = 0; row < _itemList.size(); ++row) _itemList[row]->Init(cats.at(row).catType);
    ToyManager::Instance()->DecoInterction(false);

    _hasPoppedIn = false;
    Show("contents_list_open", {this, [this] {
                                    _hasPoppedIn = true;
                                    for (const auto& item : _itemList) item->OnInput(this);
                                }});
    // Must be read before SetParent, which replaces it.
    _coinPlace = Hud()->CoinBoxUI()->Object()->Parent();
    Hud()->CoinBoxUI()->Object()->SetParent(Object());  // above the dim

    CloseBtnGO()->SetActive(true);
    ListenForTap(_closeBtn, {this, [this] { Close(); }});
    if (!UserControl::UserData().userCatData.Confirm(CAT_TYPE::sherbet)) SetTargetBlock(CAT_TYPE::strawberry, false);
}

void CatListPopupUI::Close(Action oncompleted) {
    // A second request during the closing is dropped, together with its action.
    if (IsClosing()) return;
    ToyManager::Instance()->DecoInterction(true);
    _closeBtn->Release();
    ItemRelease();
    Hide("contents_list_close", {this, [this, oncompleted] {
                                     // The counter is a child of this popup until here, so it must
                                     // leave before the popup goes back to the pool.
                                     PutCoinsBack();
                                     oncompleted();
                                     MObjectPool::Recycle(this);
                                 }});
}

// Its place keeps it in the corner when the window changes shape, and locks it in the tutorials.
void CatListPopupUI::PutCoinsBack() {
    const auto counter = Hud()->CoinBoxUI()->Object();
    counter->SetParent(_coinPlace);
    counter->SetLocalPosition({0, 0});
}

void CatListPopupUI::OnCatCall(CAT_TYPE catType) {
    LastCallCat = catType;
    Close({this, [this, catType] {
               // Reads the flag and clears it in one step, so it holds back a single call.
               if (!std::exchange(NoCall, false)) CatManager::Instance()->CatCall(catType);
           }});
}

void CatListPopupUI::CatHintCombine(CAT_TYPE catType) {
    // The ids serve as positions in the list, so the rows must stand in the order of those ids.
    for (const int id : GameData::Instance()->GetDBCatData(catType).combine) _itemList.at(id)->OnHint();
}

void CatListPopupUI::ItemRelease() {
    for (const auto& item : _itemList) item->Release();
}

Ref<CatListPopupUIItem> CatListPopupUI::GetCatListPopupUIItem(CAT_TYPE type) const {
    const auto item = std::ranges::find(_itemList, type, &CatListPopupUIItem::CatType);
    return item != _itemList.end() ? *item : nullptr;
}

void CatListPopupUI::SetAllBlock(bool active) {
    for (const auto& item : _itemList) item->SetBlock(active);
}

void CatListPopupUI::SetTargetBlock(CAT_TYPE catType, bool active) {
    // A type without a row is passed over.
    if (const auto item = GetCatListPopupUIItem(catType)) item->SetBlock(active);
}

void CatListPopupUI::SetEggBlock(bool active) {
    for (const auto& item : _itemList) {
        if (item->IsEgg) item->SetBlock(active);
    }
}

}  // namespace Tuvani::Velvetpaw
