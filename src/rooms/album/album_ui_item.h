#pragma once

#include "engine/render/picture.h"
#include "foundation/library.h"

namespace engine {
class Image;
class RectMask;
}  // namespace engine

namespace Zelva {
class DUIButton;
}

namespace Tuvani::Velvetpaw {

class AlbumUI;

/// One slot of the album's page.
class AlbumUIItem : public Component {
public:
    void Describe(Fields& fields) override;

    /// Without a photo the slot looks empty, and takes no taps.
    void Init(Ref<AlbumUI> albumUI, int index, const Picture& sprite);
    /// Hides the photo until OnNewImageFocus reveals it.
    void Hide();
    void OnNewImageFocus();
    /// Lends the photo to another slot, until SetMaskRepositionTween slides it back.
    void SetMaskParent(Ref<SceneObject> slot);
    void SetMaskRepositionTween();

private:
    void MoveMaskTo(Ref<SceneObject> slot);

    Ref<SceneObject> _shadow;
    Ref<RectMask> _mask;
    Ref<Image> _rawImage;
    Ref<DUIButton> _button;
    Picture _emptyTex;
    Ref<AlbumUI> _albumUI;
};

}  // namespace Tuvani::Velvetpaw
