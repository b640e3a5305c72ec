#pragma once

#include <optional>
#include <vector>

#include "rooms/studio/studio_catalogue.h"

namespace engine {
class CanvasGroup;
class Image;
class ScrollRect;
}  // namespace engine

namespace Zelva {
class DUIButton;
}

namespace Tuvani::Velvetpaw {

class StudioContent;
class StudioUIBaseItem;

/// The studio's side bar: a button for each kind, a sliding panel with that kind's entries, and the check button.
class StudioScrollUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    void Release();
    /// No category is selected, and the panel is empty.
    void Reset();

private:
    void Greet();
    void Show(Action done);
    void Hide(Action done);
    void ShowCheckButton();
    void OnCheck();

    void CreateCategoty();
    void OnSelectCategory(int index);
    void ClearItems();
    void CreateItem();
    void ShowEntry(Ref<StudioUIBaseItem> button, int index) const;
    void OnSelectItem(int index);
    void RefreshItemFocus();

    void OpenSlide();
    void CloseSlide(Action done = {});
    /// Shows the selected category's entries, after closing the panel if it is open.
    void ToggleSlide();
    void SetInteraction(bool interactable);

    Ref<SceneObject> _categoryRectTransform;
    Ref<SceneObject> _itemRectTransform;  // the sliding panel
    Ref<ScrollRect> _itemScrollRect;
    Ref<DUIButton> _pageBtn;
    Ref<DUIButton> _checkBtn;
    Ref<StudioUIBaseItem> _categoryItem;
    Ref<StudioUIBaseItem> _slotItem;
    Ref<StudioContent> _studioContent;
    Ref<CanvasGroup> _canvasGroup;
    float _scrollMoveSpeed = 0.75f;  // seconds of each slide

    std::optional<StudioType> Select_CategoryIndex;
    std::vector<Ref<StudioUIBaseItem>> _categotyList;
    std::vector<Ref<StudioUIBaseItem>> _itemList;
    bool _isOpen = false;
};

}  // namespace Tuvani::Velvetpaw
