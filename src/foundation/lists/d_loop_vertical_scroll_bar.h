#pragma once

#include "foundation/input/user_input.h"

namespace engine {
class BoxCollider;
}

namespace Zelva {

class DLoopVerticalScrollBar;

/// One item of the column.
class DLoopVerticalScrollBarChild : public Component {
public:
    void Describe(Fields& fields) override { fields("Target", Target)("VisibleTransform", VisibleTransform); }

    void Init(int index);
    /// Gives the picture back, at once or with a pop.
    void OnVisible(bool tween);
    void OffVisible() { VisibleTransform->SetActive(false); }
    void SetVisible(bool visible, bool tween) { visible ? OnVisible(tween) : OffVisible(); }
    void SetVisibleScale(Vec2 scale);
    /// The picture's size in world units.
    Vec2 GetBoundary() const;

    Ref<UserInput> Input;
    Ref<SceneObject> Target;            ///< grows while pressed
    Ref<SceneObject> VisibleTransform;  ///< the picture: a sprite or a skeleton
    Vec2 InitVisibleScale;
    int Index = 0;
    bool HaveItem = false;  ///< for whoever uses the column
};

using DLoopScrollBarEvent = Event<Ref<DLoopVerticalScrollBarChild>>;

/// An endless column of items in the world. It drifts upwards, follows a drag, and gives up an item that is pulled
/// out to the left.
class DLoopVerticalScrollBar : public Component, public IUserInputEventHandler {
public:
    using Child = Ref<DLoopVerticalScrollBarChild>;

    void Describe(Fields& fields) override;

    void Init();
    /// Lays the items out, and listens to them.
    void SetupChild();
    void Show(std::string_view soundKey);
    void Hide(std::string soundKey, Action onendCallback = {});
    void Release();
    void SetInteraction(bool active);

    void OnSelectChild(Child child);
    void OnDeselectChild(Child child, bool tween);
    /// Destroys the item, and closes the gap.
    void OnDeleteChild(Child child);

    void UpdateMove();
    /// Wraps items round the ends, to suit the content's world y.
    void UpdateSlotMatch(float criteria);
    void SetAsLastToFirst();
    void SetAsFirstToLast();
    static Child GetLoopVerticalScrollBarChild(Ref<SceneObject> transform);

    void OnPress(Ref<UserInput> userInput) override;
    void OnDrag(Ref<UserInput> userInput) override;
    void OnRelease(Ref<UserInput> userInput) override;

    std::vector<Child> Childs;
    DLoopScrollBarEvent OnSelectEventHandler;
    std::string OnPressSoundKey;
    /// How far the wrap moves for each item fewer than seven.
    float SelectDeleteOffset = 0;

private:
    void Update() override;
    bool CanScroll() const;
    void MoveContent(float distance);
    Task CloseGap(std::optional<float> deletedTopY, bool loopScrolling);
    Task SlideOut(std::string soundKey, Action onendCallback);

    Ref<BoxCollider> _boundCollider;  // where an item may be pulled out
    Ref<SceneObject> _panel;
    Ref<SceneObject> _content;
    float _speed = 0;
    float _scrollSensitivity = 1;
    bool _loopScrolling = true;
    bool _isScrolling = false;
    bool _block = false;
    bool _isHide = false;
    int _focusCount = 0;
    Vec2 _prevPosition;
    Vec2 _initContentPosition;
};

}  // namespace Zelva
