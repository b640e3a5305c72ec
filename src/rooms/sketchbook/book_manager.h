#pragma once

#include "engine/tween/tween.h"
#include "rooms/sketchbook/page_controller.h"

namespace engine {
class Collider;
}

namespace Tuvani::Velvetpaw {

/// The sketchbook: the saved photos on six leaves, oldest first, with two arrows to turn them and a popup that shows
/// one photo large and can delete it.
class BookManager : public Component {
public:
    /// Where the finger is in the world.
    static Vec2 Finger();

    void Describe(Fields& fields) override;
    /// An arrow's turn is under way.
    bool TouchBlock() const { return _isTouchBlock; }
    /// Reads the store again, and opens at the newest photo.
    void ReLoadPage();

private:
    using EPage = PageController::EPage;

    /// The arrows, by the side to which they turn a leaf.
    static constexpr int BtnRight = 0;
    static constexpr int BtnLeft = 1;

    /// An arrow, which slides behind the book when it has nothing to turn.
    struct Arrow {
        Ref<SceneObject> object;
        float hiddenX = 0;
        bool isShown = false;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _leafEvents.Dispose(); }
    void Start() override;
    void Update() override;

    void OnPress();
    void OnRelease();
    /// The button under the finger, if any.
    Ref<SceneObject> CheckColliderTouch() const;

    // The leaves
    void SetPageStatus();
    void LoadPageStage(int leftLeaf);
    void SetPageTouchEnable(bool enable);
    void SetPageImageEnable(bool enable);
    void EnableDragAreas(bool enable);
    Ref<PageController> ActiveLeafOn(EPage side) const;
    /// The leaf that one lying on that side covers.
    Ref<PageController> LeafUnder(int index, EPage side) const;
    void OnPageClicked(int index, EPage side);
    void OnPageComplete(int index, EPage side);

    // The arrows
    void SetButtonStatus();
    void StartLeftButtonAnimation(bool isHide);
    void StartRightButtonAnimation(bool isHide);
    void SlideArrow(int index, bool isHide, float outwards, float touchDelay);
    void OnRightButtonClicked() { TurnLeafOn(EPage::Right); }
    void OnLeftButtonClicked() { TurnLeafOn(EPage::Left); }
    void TurnLeafOn(EPage side);

    // The popup
    void OnImageClicked(Ref<Sprite> photo);
    void ShowPopUp();
    void HidePopUp(bool isClose, Action then);
    void OnPopUpCloseClicked();
    void OnPopUpTrashClicked();
    void DeleteLiftedPhoto();
    void FinishPopUp();
    void EnableBookTouch(bool enable);

    Ref<SceneObject> btnBack;
    std::vector<Ref<PageController>> objPages;
    std::vector<Ref<SceneObject>> objButtons;
    Ref<Sprite> objPopUpBack;
    Ref<SceneObject> objPopUpClose;
    Ref<SceneObject> objPopUpTrash;
    Ref<Sprite> objCopyImage;
    std::vector<Ref<Collider>> colliderPageDragAreas;

    std::vector<Arrow> _arrows;
    Subscriptions _leafEvents;
    Ref<Sprite> _sprRenderFromBook;
    Vec2 _imgPosition{0, 0};
    Vec2 _imgScale{1, 1};
    Ref<SceneObject> _pressedPopUpButton;
    bool _isShowPopUp = false;
    bool _isAnimating = false;
    bool _isTouchBlock = false;
    bool _isDragging = false;
};

}  // namespace Tuvani::Velvetpaw
