#pragma once

#include "foundation/library.h"

namespace engine {
class SortingGroup;
class Sprite;
}  // namespace engine

namespace Tuvani::Velvetpaw {

class BookManager;

/// One leaf of the sketchbook, with two photos on each side. It turns about the spine, where its object stands.
class PageController : public Component {
public:
    /// Where a leaf lies, or what a touch has hit.
    enum class EPage { Left, Right, Image, Nothing };

    void Describe(Fields& fields) override;

    /// Lies as in the closed book again, with the photos that the store has now.
    void Reset();
    void SetPage(EPage ePage);
    void SetPageSortingOrder(int order);
    void SetUseTouchDrag(bool use);
    /// While it is set, the leaf takes no touches.
    void SetShowPopUp(bool show);
    /// Of the photos.
    void SetBookCollider(bool enabled);
    /// Turns over by itself.
    void MovePageAnimation();
    /// Raises onImageClicked if it holds the latest photo.
    void SendNewImageData();

    int GetSpriteCount() const { return _spriteCount; }
    bool HasImage() const { return _spriteCount > 0; }
    bool HasImageFront() const { return HasImage() && pageIndex != 0; }
    bool HasImageBack() const { return _spriteCount > (pageIndex == 0 ? 0 : PHOTOS_A_SIDE); }

    /// A turn begins from that side, or has ended on it.
    Event<int, EPage> onPageClicked;
    Event<int, EPage> onPageCompleted;
    /// The photo's object is named after its file.
    Event<Ref<Sprite>> onImageClicked;

    int pageIndex = 0;
    EPage eCurrentPage = EPage::Right;

private:
    static constexpr int PHOTOS_A_SIDE = 2;

    void Awake() override;
    void Update() override;

    void SetBasePageData();
    void SetImages();
    void SetPageSortingOrder();
    void OnPress();
    EPage CheckColliderTouch(Vec2 point);
    /// `x` is in design pixels from the spine.
    void MovingPage(float x);
    void MovingEnd();
    void SetScale();
    void SetPose(float degrees, float width);
    void Land(EPage side, bool clearsPopup);

    Ref<BookManager> _bookManager;
    Ref<SceneObject> objFront;
    Ref<SceneObject> objBack;
    std::vector<Ref<SceneObject>> objEdges;
    std::vector<Ref<Sprite>> objImages;

    Ref<SortingGroup> _sortingGroup;
    int _defaultSortingOrder = 0;
    int _spriteCount = 0;
    float _degrees = 0;  // 0 on the right, 180 on the left
    float _width = 1;
    float _firstInputX = 0;
    int _interpolationTouchX = 0;  // degrees by which a finger lifts the leaf at once
    Ref<Sprite> _sprRenderClicked;
    bool _useTouchDrag = true;
    bool _isDrag = false;
    bool _isMovingEnd = false;
    bool _showPopup = false;
};

}  // namespace Tuvani::Velvetpaw
