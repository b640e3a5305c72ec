/*
 * Lets a finger or a brush object rub a picture in or out, and reports when enough of it is done.
 * SketchInit prepares a working texture, the brush and the pixel count; Update starts and follows
 * a stroke, MoveStroke spreads stamps along it, and Stamp passes each covered pixel to Paint.
 * Subclasses decide how the texture starts, what painting does to a pixel and what happens at the
 * end. SketchInit leaves touch off, so it has to be enabled afterwards before a stroke can begin.
 */
#include "foundation/masks/scratch.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "foundation/common/textures.h"
#include "foundation/common/tween_presets.h"
#include "foundation/input/input_manager.h"

namespace Zelva {
namespace {

constexpr float SUCCESS_FADE_SECONDS = 0.5f;
constexpr uint8_t OPAQUE = 255;

}  // namespace

REGISTER_COMPONENT(Scratch);
REGISTER_COMPONENT(ScratchRemove);

void ScratchSurface::Describe(Fields& fields) {
    fields("sketchTexture", sketchTexture)("sketchLocalPos", sketchLocalPos)("sketchOrder", sketchOrder)("isScratch",
                                                                                                         isScratch);
    fields("brushTexture", brushTexture)("brushRadius", brushRadius)("brushPosition", brushPosition);
    fields("pixelsPerUnit", pixelsPerUnit)("pixelGap", pixelGap)("eraseCompleteProgress", eraseCompleteProgress);
    fields("clearWhenSusscess", clearWhenSusscess)("isTouchReady", isTouchReady);
}

void ScratchSurface::SketchInit() {
    SetTouchEnable(false);
    // Painting changes pixels, so it works on a clone and leaves the source texture as it was.
    sketchTexture2 = DCommon::GetClone(*sketchTexture.ToTexture());
    // An odd side gives the brush a centre pixel: a radius of 10 makes 21 by 21, which fits the
    // corner that Stamp works out.
    _brush = DCommon::ResizeTexture(*brushTexture.ToTexture(), Vec2(2 * brushRadius + 1));

    const std::span<Pixel> shown = sketchTexture2->EditPixels();
    if (!isScratch) {
        // Inverts the shape: alpha 0 becomes 255, and anything above 0, even a faint edge, becomes
        // 0.
        for (Pixel& pixel : shown) pixel.a = pixel.a == 0 ? OPAQUE : 0;
    }
    // The kept colours and the count are taken after the inversion but before Prepare, which may
    // clear the alphas that both rest on.
    _sketchColor.assign(shown.begin(), shown.end());
    _whiteColorCnt = static_cast<int>(std::ranges::count_if(shown, [](Pixel pixel) { return pixel.a != 0; }));
    _curErasedPixel = 0;
    Prepare(shown);
    sketchTexture2->Apply();

    const auto sketch = Object()->Child(0);
    sketch->SetLocalPosition(sketchLocalPos);
    sketch->SetLocalScale(1);
    _sketchRenderer = sketch->GetComponent<Sprite>();
    _sketchRenderer->picture = DCommon::ToSprite(sketchTexture2, pixelsPerUnit);
    _sketchRenderer->sortingOrder = sketchOrder;
}

void ScratchSurface::SetTouchEnable(bool isEnable) {
    _isTouchEnable = isEnable;
    // Turning touch off also ends a stroke under way; turning it on does not start one.
    bTouched &= isEnable;
}

void ScratchSurface::Update() {
    if (InputManager::Instance()->Pause) {
        // A pause drops a start that was pending, but leaves bTouched alone, so it does not end a
        // stroke.
        isTouchReady = false;
    } else if (_isTouchEnable && isTouchReady) {
        // isTouchReady stays set here, so the start waits until the pointer leaves the UI. A
        // stroke that has begun is not checked again.
        if (Util::IsMouseOverUI()) return;
        isTouchReady = false;
        bTouched = true;
        _prevTouchPos = StrokePoint();
    } else if (_isTouchEnable && bTouched) {
        if (Input::GetMouseButtonUp()) bTouched = false;
        if (Input::GetMouseButton()) MoveStroke();
    }
}

Vec2 ScratchSurface::StrokePoint() const {
    const Vec2 world =
        brushPosition ? brushPosition->Position() : Camera::Main()->ScreenToWorldPoint(Input::MousePosition());
    // The texture's centre lies at sketchLocalPos. With 100 pixels per unit and a 200 by 100
    // texture, a point half a unit to its right is pixel (150, 50).
    return (Object()->ToLocal(world) - sketchLocalPos) * static_cast<float>(pixelsPerUnit) +
           sketchTexture2->Size() * 0.5f;
}

void ScratchSurface::MoveStroke() {
    const Vec2 point = StrokePoint();
    const float distance = Distance(_prevTouchPos, point);
    if (distance * pixelsPerUnit < pixelGap) return;

    // A distance of 10 with a gap of 4 gives 2 stamps, at the start and halfway, and the end gets
    // its own below. With 0 stamps the loop is skipped, so nothing is divided by zero.
    const int stamps = static_cast<int>(distance / pixelGap);
    for (int k = 0; k < stamps; ++k) Stamp(Lerp(_prevTouchPos, point, static_cast<float>(k) / stamps));
    Stamp(point);
    sketchTexture2->Apply();
    _prevTouchPos = point;
    if (EraseProgress() >= eraseCompleteProgress) Complete();
}

void ScratchSurface::Stamp(Vec2 point) {
    const glm::ivec2 size = sketchTexture2->Size();
    const glm::ivec2 corner = glm::ivec2(point) - brushRadius;
    // Clips the brush to the texture. With radius 10 and the point at (5, 50), the corner is (-5,
    // 40), so x runs from 0 to 15 and the brush is read from its column 5. A point far outside
    // leaves an empty range.
    const glm::ivec2 from = glm::max(corner, 0);
    const glm::ivec2 to = glm::min(corner + _brush->Width(), size);
    const std::span<const Pixel> brush = _brush->Pixels();
    const std::span<Pixel> shown = sketchTexture2->EditPixels();

    const int before = _curErasedPixel;
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const int index = x + y * size.x;
            const bool isCovered = brush[x - corner.x + (y - corner.y) * _brush->Width()].a != 0;
            // Pixels that are clear in the kept picture are neither painted nor counted. Paint
            // returns true only when it changes a pixel, so going over a place twice counts it
            // once.
            if (isCovered && _sketchColor[index].a != 0) _curErasedPixel += Paint(shown[index], _sketchColor[index]);
        }
    }
    if (_curErasedPixel != before) OnStampCounted();
}

void Scratch::Describe(Fields& fields) {
    ScratchSurface::Describe(fields);
    fields("fadeInSuccessImgList", fadeInSuccessImgList)("fadeOutSuccessImgList", fadeOutSuccessImgList);
}

// Alpha 0 differs from every pixel that Stamp passes on, so the first touch of each one counts as
// a change.
void Scratch::Prepare(std::span<Pixel> shown) { std::ranges::fill(shown, Pixel{OPAQUE, OPAQUE, OPAQUE, 0}); }

bool Scratch::Paint(Pixel& shown, const Pixel& picture) const { return std::exchange(shown, picture) != picture; }

void Scratch::Complete() {
    if (clearWhenSusscess) {
        for (const auto& sprite : fadeInSuccessImgList) Tween::Fade(sprite, 1, SUCCESS_FADE_SECONDS);
        Tween::DelayedCall(this, SUCCESS_FADE_SECONDS, [this] {
            for (const auto& sprite : fadeOutSuccessImgList) Tween::Fade(sprite, 0, SUCCESS_FADE_SECONDS);
        });
    }
    SetTouchEnable(false);
    // Listeners are told at once, while the fades are still running; ScratchRemove tells them only
    // after clearTime.
    onPaintComplete.Invoke();
}

// Fades the sketch to full, where ScratchRemove fades it away.
void Scratch::SketchClear(float time) {
    Tween::Fade(_sketchRenderer, 1, time);
    SetTouchEnable(false);
}

// Makes the painted texture the shape of a sprite mask and stops drawing it as a picture. The
// sketch object needs a SpriteMask for this.
void Scratch::SetMask() {
    _sketchRenderer->GetComponent<SpriteMask>()->picture = _sketchRenderer->picture;
    _sketchRenderer->SetEnabled(false);
}

void ScratchRemove::Describe(Fields& fields) {
    ScratchSurface::Describe(fields);
    fields("clearTime", clearTime)("fadeSuccessImgList", fadeSuccessImgList);
}

// The inverted picture starts clear, and the brush fills it in.
void ScratchRemove::Prepare(std::span<Pixel> shown) {
    // With isScratch true the texture starts as the whole picture, and the brush takes it away.
    if (isScratch) return;
    for (Pixel& pixel : shown) pixel.a = 0;
}

bool ScratchRemove::Paint(Pixel& shown, const Pixel&) const {
    const uint8_t targetAlpha = isScratch ? 0 : OPAQUE;
    // Only alpha changes, so the colours stay those of the clone. Going from 200 to 0 counts, and
    // a second pass from 0 to 0 does not.
    return std::exchange(shown.a, targetAlpha) != targetAlpha;
}

void ScratchRemove::Complete() {
    if (!fadeSuccessImgList.empty()) Tween::Fade(fadeSuccessImgList.front(), 1, SUCCESS_FADE_SECONDS);
    if (clearWhenSusscess) SketchClear(clearTime);
    // The wait lasts clearTime even if the sketch is not cleared, so completion is reported at the
    // same moment either way.
    Sequence::Create(this).AppendInterval(clearTime).OnComplete(this, [this] {
        SetTouchEnable(false);
        onPaintComplete.Invoke();
    });
}

void ScratchRemove::SketchClear(float time) {
    Tween::Fade(_sketchRenderer, 0, time);
    SetTouchEnable(false);
}

}  // namespace Zelva
