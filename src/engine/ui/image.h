#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine {

/// Auto slices a picture that has a border, and stretches any other.
BOOST_DEFINE_ENUM_CLASS(ImageType, Auto, Simple, Sliced, Tiled)

/// Which way a partly filled image grows. The two turning ones start at `fillStartAngle`.
BOOST_DEFINE_ENUM_CLASS(FillMethod, None, Right, Left, Up, Down, Clockwise, CounterClockwise)

/// A picture in the UI, or, without one, a plain colour. Written without a size, it takes its picture's.
class Image : public Graphic, public ILayoutElement {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;
    Vec2 PreferredSize() const override { return picture ? picture.Size() : GetRectTransform()->Size(); }

    /// Gives the rectangle the picture's own size, and stops it stretching.
    void SetNativeSize();
    /// Shows a whole texture, such as a photo.
    void SetTexture(TexturePtr texture);

    Picture picture;
    ImageType type = ImageType::Auto;
    bool preserveAspect = false;
    float borderScale = 1;  // of a sliced picture's edges, or of a tile
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;
    float fillStartAngle = 90;  // degrees; 90 is the top

protected:
    void OnFieldsSet() override;

private:
    Rect DrawnRect() const;
    Rect FilledPart() const;
    void DrawPie(DrawList& list, const Picture& shown, const Rect& rect) const;

    bool _isSized = false;  // so that a copy of an image shrunk to nothing stays so
};

}  // namespace engine
