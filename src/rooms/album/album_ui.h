#pragma once

#include "foundation/library.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class ScrollRect;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace Tuvani::Velvetpaw {

class AlbumUIFocus;
class AlbumUIItem;

/// The album's page: the saved photos, newest first, one in each slot.
class AlbumUI : public Component {
public:
    void Describe(Fields& fields) override;

    /// Unlocks and opens the album, and reveals a photo that has just been taken.
    void ShowAlbum();
    /// Deletes the photo of that slot; the later ones move up.
    void DeleteAlbum(int index);
    /// Slides the older photos on by one slot, to make room for the new one.
    void NewItemTweenSwift();
    /// Whether the slots take touches.
    void SetInteraction(bool interactable);
    void OnClickAlbun(int index, Ref<RectTransform> target, Vec2 position);
    void OnNewItemFocus(Ref<RectTransform> target, Vec2 position);

private:
    void Start() override;

    void ShowPage();
    void Reveal();
    void ItemInitialized();
    /// Shows the older photos where they stood before the new one came.
    void NewItemBatch();
    /// The position in the store of a slot's photo.
    static int GetDeleteIndex(int index);

    Ref<SkeletonGraphic> _skeletonGraphic;
    Ref<RectTransform> _albumTransform;
    Ref<ScrollRect> _scrollRect;
    Ref<CanvasGroup> _scrollCanvaGroup;
    Ref<AlbumUIFocus> _focus;
    Ref<Text> _timeText;
    std::vector<Ref<AlbumUIItem>> _items;
    int _openingEvents = 0;
};

}  // namespace Tuvani::Velvetpaw
