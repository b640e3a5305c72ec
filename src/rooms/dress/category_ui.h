#pragma once

#include <limits>

#include "foundation/library.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Zelva {
class DUIButton;
}

namespace Tuvani::Velvetpaw {

class UIBaseItem;
struct CatCustomizeStore;

/// A shop panel of two lists, categories and the open one's items, with their slides and the buying of an item.
/// A subclass says what is on sale, and what choosing it does.
class CategoryUI : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Init() { Reset(); }
    /// Selects nothing, and empties both lists.
    void Reset();
    /// The same, and drops the pooled buttons.
    void Release();
    /// Selects nothing, and shows that.
    void UnSelect();

protected:
    using Buttons = std::vector<Ref<UIBaseItem>>;

    static constexpr int NO_SELECTION = std::numeric_limits<int>::min();
    /// As an item: the choice to have none.
    static constexpr int TAKEN_OFF = -1;

    virtual void ShowItem(Action oncomplated);
    virtual void HideItem(Action oncomplated);
    /// Fills the item list for the selected category.
    virtual void ItemLoad() {}
    virtual void OnSelectCategory(int index);
    /// Selects the item, buying it first if need be.
    virtual void OnSelectItem(int index);
    /// Whether it is owned.
    virtual bool ConfirmItem(int index) { return true; }
    virtual bool BuyItem(int index) { return true; }
    /// After every selection of an item.
    virtual void ItemRefresh() {}
    virtual void OnParticle(const CatCustomizeStore& data) {}

    void Show(Action oncompleted);
    void Hide(Action oncompleted);
    void SetInteraction(bool active);
    void ResetItem();
    /// A button at the end of the category list, or of the item list.
    Ref<UIBaseItem> AddCategoryButton(const std::string& icon);
    Ref<UIBaseItem> AddItemButton(const std::string& icon);

    Ref<DUIButton> _resetBtn;
    Ref<DUIButton> _checkBtn;
    Buttons _categoryList;
    Buttons _itemList;
    int _selectIndex_category = NO_SELECTION;
    int _selectIndex_itme = NO_SELECTION;
    /// The open category has an item with a "new" mark.
    bool _newItemFocus = false;

private:
    static Ref<UIBaseItem> CreateUIBaseItem(Ref<UIBaseItem> original, Ref<SceneObject> parent);
    static Ref<UIBaseItem> Append(Buttons& list, Ref<UIBaseItem> button, const std::string& icon);
    static void Empty(Buttons& list);

    void ResetCategory() { Empty(_categoryList); }
    void SwitchItem();
    void ScrollGuide();
    void ScrollEndInteraction();
    void Select(int index);
    void BuySuccess(int index);
    void BuyFailed(int index);
    void SetFocus(const Buttons& list, int index);

    Ref<RectTransform> _panel;
    Ref<RectTransform> _itemPanel;
    Ref<ScrollRect> _categoryScrollrect;
    Ref<ScrollRect> _itemScrollrect;
    Ref<CanvasGroup> _canvasGroup;
    float _itemPanel_Horizontal_show = 0;
    float _itemPanel_Horizontal_hide = 0;
    Ref<UIBaseItem> _instance_categoty;
    Ref<UIBaseItem> _instance_Item;
    bool _isOpenItem = false;
    float _duration = 0.75f;
};

}  // namespace Tuvani::Velvetpaw
