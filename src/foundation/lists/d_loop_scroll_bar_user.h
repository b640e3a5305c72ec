#pragma once

#include "foundation/lists/d_loop_vertical_scroll_bar.h"
#include "foundation/scenes/d_content_step_base.h"

namespace engine {
class SkeletonAnimation;
class Sprite;
}  // namespace engine

namespace Zelva {

/// The base of whoever uses a looping column. An item that is pulled out goes on under the finger as a copy, whose
/// presses, drags and releases come to the subclass; that ends with OnDeselectUserInput or OnDeleteSelectBarItem.
class DLoopScrollBarUser : public DObjectBase, public IUserInputEventHandler {
public:
    void Describe(Fields& fields) override { fields("bar", _bar)("userInput", _userInput)("reset_size", _reset_size); }

    void Init() override;
    void Release() override {}
    void OnCompleted() override;
    void Show(Action onendCallback) override {}
    void Hide(Action onendCallback) override {}

protected:
    /// Dresses item `index` of the column.
    virtual void LoopChildIndex(int index) = 0;
    /// Dresses the copy as that item.
    virtual void OnUserInputVisibleUpdate(int index) = 0;
    virtual void OnSelectEvent() {}

    void BarInit();
    void OnSelectHandler(Ref<DLoopVerticalScrollBarChild> child);
    /// The copy was placed (`attach`), and the item pops up again; or the copy hops back into the column.
    void OnDeselectUserInput(bool attach);
    void OnDeleteSelectBarItem();

    /// The picked item's picture, copied to where the copy is.
    Ref<SkeletonAnimation> GetSelectVisibleSkeletonAnimation();
    Ref<Sprite> GetSelectVisibleSpriterenderer();
    /// Fits the copy's touch box to its picture.
    void UserInputColliderSizeRefresh();

    Ref<DLoopVerticalScrollBar> _bar;
    Ref<UserInput> _userInput;
    Ref<DLoopVerticalScrollBarChild> _selectItem;
    float _reset_size = 1;

private:
    Ref<SceneObject> CopyPicture();
};

}  // namespace Zelva
