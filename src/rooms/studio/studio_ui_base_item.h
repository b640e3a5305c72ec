#pragma once

#include "engine/render/picture.h"
#include "foundation/library.h"

namespace engine {
class Image;
class SkeletonGraphic;
}  // namespace engine

namespace Zelva {
class DUIButton;
}

namespace Tuvani::Velvetpaw {

/// A button of the studio's side bar: a picture or a moving sticker, in a frame that shows whether it is chosen.
class StudioUIBaseItem : public Component {
public:
    void Describe(Fields& fields) override;

    /// Leaves it empty and not chosen.
    void Init(int index);
    void Release();
    void SetIconSprite(Picture sprite);
    void SetSkeleton(const std::string& path, float scale);
    void OnFocus(int selectIndex) { OnFocus(selectIndex == _index); }
    void OnFocus(bool on);

    Ref<DUIButton> Button;

private:
    void Reset();

    Ref<Image> _focusImg;
    Ref<Image> _iconImg;
    Ref<SkeletonGraphic> _skeletonGraphic;  // a category's button has none
    Picture _focusOff;
    Picture _focusOn;
    int _index = 0;
};

}  // namespace Tuvani::Velvetpaw
