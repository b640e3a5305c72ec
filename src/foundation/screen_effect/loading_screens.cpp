/*
 * Runs the loading screens: flip-books that step at a given frame rate, and a skeleton that plays
 * named clips. A flip-book must be Reset before it is started, as Reset shows the first picture
 * and StartTicking then launches a loop that waits and calls Tick. Tick is virtual, so a bar or a
 * caption moves in the same beat as the pictures.
 */
#include "foundation/screen_effect/loading_screens.h"

#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Zelva {

REGISTER_COMPONENT(LoadingProgress);
REGISTER_COMPONENT(LoadingSprite);
REGISTER_COMPONENT(LoadingSpriteNoBG);
REGISTER_COMPONENT(LoadingSpine);

void LoadingFrames::Describe(Fields& fields) {
    fields("animationSprites", animationSprites)("animationImage", animationImage);
}

void LoadingFrames::Reset() {
    _curSpriteIndex = 0;
    // The list needs at least one picture: at(0) throws on an empty one.
    animationImage->picture = animationSprites.at(0);
    FrameRate = 0;
}

void LoadingFrames::StartTicking(float frameRate) {
    // Set before the loop starts, because Reset leaves the rate at 0 and the wait divides by it.
    FrameRate = frameRate;
    Run(LoopRefreshSprites());
}

Task LoadingFrames::LoopRefreshSprites() {
    while (true) {
        // The rate is read afresh each round, so a change applies from the next wait; 10 gives
        // waits of 0.1 seconds. The loop has no exit of its own and runs until StopAnimation.
        co_await Seconds(1 / FrameRate);
        Tick();
    }
}

void LoadingFrames::Tick() {
    animationImage->picture = animationSprites.at(_curSpriteIndex++ % animationSprites.size());
}

void LoadingProgress::Describe(Fields& fields) {
    LoadingFrames::Describe(fields);
    fields("slider", slider);
}

void LoadingProgress::Reset() {
    LoadingFrames::Reset();
    slider->SetValue(0);
    SliderMoveAmount = 0;
}

Ref<Slider> LoadingProgress::StartAnimation(float frameRate, float sliderMoveAmount, bool autoSliding) {
    SliderMoveAmount = sliderMoveAmount;
    _autoSliding = autoSliding;
    StartTicking(frameRate);
    return slider;
}

void LoadingProgress::Tick() {
    LoadingFrames::Tick();
    if (!_autoSliding) return;
    const float value = slider->Value() + SliderMoveAmount;
    // The bar starts over instead of showing full: steps of 0.25 give 0.25, 0.5, 0.75, then 0.
    slider->SetValue(value >= 1 ? 0 : value);
}

void LoadingSprite::StartAnimation(float frameRate, bool acitveBackground) {
    ActiveBackground(acitveBackground);
    StartTicking(frameRate);
}

void LoadingSprite::ActiveBackground(bool active) {
    const float alpha = active ? 1 : 0;
    // The image's own alpha tells whether the background is on, so asking for the state it already
    // has only logs a warning.
    if (GetComponent<Image>()->color.a != alpha) return SetBackground(Color::White().WithAlpha(alpha));
    Log::Warning("{}",
                 active ? "이미 Background가 활성화 되어 있습니다." : "이미 Background가 비활성화 되어 있습니다.");
}

void LoadingSprite::SetBackground(Color color) { GetComponent<Image>()->color = color; }

void LoadingSpriteNoBG::Describe(Fields& fields) {
    LoadingSprite::Describe(fields);
    fields("loadingText", loadingText)("animationStrings", animationStrings);
}

void LoadingSpriteNoBG::Tick() {
    LoadingSprite::Tick();
    loadingText->text = animationStrings.at(++_curTextIndex % animationStrings.size());
}

void LoadingSpine::PlayAnimation(std::string_view key, Action endCallback) {
    _isPlaying = true;
    GetComponent<SkeletonGraphic>()->SetAnimation(0, key, false).OnComplete({this, [this, endCallback] {
                                                                                 // Cleared before the callback, so that a callback
                                                                                 // which plays another clip leaves the flag true.
                                                                                 _isPlaying = false;
                                                                                 endCallback();
                                                                             }});
}

}  // namespace Zelva
