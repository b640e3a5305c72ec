#pragma once

#include "engine/render/picture.h"
#include "foundation/library.h"

namespace engine {
class Sprite;
}

namespace Zelva {

/// A picture that a finger changes stroke by stroke, until enough of it is done. Its first child holds the sprite.
/// Call SketchInit and SketchStart, and set `isTouchReady` before each stroke.
class ScratchSurface : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts afresh, with touch still off.
    void SketchInit();
    void SketchStart() { SetTouchEnable(true); }
    /// Off also ends a stroke.
    virtual void SetTouchEnable(bool isEnable);
    bool IsInitialized() const { return sketchTexture2 != nullptr; }
    /// The share of the picture's opaque pixels that have been changed.
    float EraseProgress() const { return static_cast<float>(_curErasedPixel) / _whiteColorCnt; }

    Picture sketchTexture;
    TexturePtr sketchTexture2;  ///< what is shown
    Vec2 sketchLocalPos;
    int sketchOrder = 0;
    /// False works on the picture's transparent part instead.
    bool isScratch = true;
    Picture brushTexture;
    int brushRadius = 50;
    /// When set, strokes follow this object and not the finger.
    Ref<SceneObject> brushPosition;
    int pixelsPerUnit = 100;
    float pixelGap = 13;  // between two stamps of the brush
    float eraseCompleteProgress = 0.85f;
    bool clearWhenSusscess = true;
    bool isTouchReady = false;
    bool bTouched = false;
    Event<> onPaintComplete;

protected:
    /// Fills the working pixels, given the picture's.
    virtual void Prepare(std::span<Pixel> shown) = 0;
    /// The brush covers a pixel. True if that counts as progress.
    virtual bool Paint(Pixel& shown, const Pixel& picture) const = 0;
    virtual void OnStampCounted() {}
    virtual void Complete() = 0;

    Ref<Sprite> _sketchRenderer;
    bool _isTouchEnable = false;

private:
    void Update() override;
    Vec2 StrokePoint() const;
    void MoveStroke();
    void Stamp(Vec2 point);

    Vec2 _prevTouchPos;  // pixels from the picture's bottom left corner
    std::vector<Pixel> _sketchColor;
    TexturePtr _brush;
    int _whiteColorCnt = 0;
    int _curErasedPixel = 0;
};

/// The picture appears under the brush.
class Scratch : public ScratchSurface {
public:
    void Describe(Fields& fields) override;

    /// Fades the sketch fully in, and ends the touch.
    void SketchClear(float time);
    /// Hides the sketch, and lets what has been revealed mask other sprites.
    void SetMask();

    /// Each stamp that reveals something.
    Event<> PlaySound;
    std::vector<Ref<Sprite>> fadeInSuccessImgList;
    std::vector<Ref<Sprite>> fadeOutSuccessImgList;

private:
    void Prepare(std::span<Pixel> shown) override;
    bool Paint(Pixel& shown, const Pixel& picture) const override;
    void OnStampCounted() override { PlaySound.Invoke(); }
    void Complete() override;
};

/// The picture is wiped away under the brush.
class ScratchRemove : public ScratchSurface {
public:
    void Describe(Fields& fields) override;

    /// A stroke is only held up meanwhile.
    void SetTouchEnable(bool isEnable) override { _isTouchEnable = isEnable; }
    /// Fades the rest of the sketch away, and ends the touch.
    void SketchClear(float time);

    float clearTime = 1.5f;
    /// The first is faded in at the end.
    std::vector<Ref<Sprite>> fadeSuccessImgList;

private:
    void Prepare(std::span<Pixel> shown) override;
    bool Paint(Pixel& shown, const Pixel& picture) const override;
    void Complete() override;
};

}  // namespace Zelva
