#pragma once

#include "hud/base/popup_ui_base.h"
#include "hud/popups/cat_list_popup_ui_item.h"

namespace Tuvani::Velvetpaw {

/// The list of all cats: a grown one can be called, an egg can be found, and the others are bought or combined.
class CatListPopupUI : public PopupUIBase {
public:
    void Describe(Fields& fields) override;

    void Init();
    void Close(Action oncompleted = {}) override;

    /// Closes, and then calls the cat to the middle of the view.
    void OnCatCall(CAT_TYPE catType);
    /// Pulses the rows of the two cats that make this one.
    void CatHintCombine(CAT_TYPE catType);
    void CatBuy(CAT_TYPE catType) { Close(); }
    /// No row takes a tap until the next opening.
    void ItemRelease();

    // For the tutorials. As with UIUserInput::SetBlock, true makes a row touchable.
    Ref<CatListPopupUIItem> GetCatListPopupUIItem(CAT_TYPE type) const;
    void SetAllBlock(bool active);
    void SetTargetBlock(CAT_TYPE catType, bool active);
    void SetEggBlock(bool active);
    Ref<SceneObject> CloseBtnGO() const { return _closeBtn->Object(); }
    /// Whether the rows have begun to take taps, and the closing has not begun.
    bool IsReady() const { return _hasPoppedIn && !IsClosing(); }

    /// The next call is only noted in `LastCallCat`.
    bool NoCall = false;
    CAT_TYPE LastCallCat = CAT_TYPE::none;

private:
    void PutCoinsBack();

    Ref<SceneObject> _coinPlace;  // in the HUD, from where the coin counter is borrowed
    std::vector<Ref<CatListPopupUIItem>> _itemList;
    bool _hasPoppedIn = false;
};

}  // namespace Tuvani::Velvetpaw
