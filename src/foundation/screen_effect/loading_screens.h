#pragma once

#include "engine/render/picture.h"
#include "foundation/library.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace Zelva {

/// A loading screen that shows a flip-book.
class LoadingFrames : public Component {
public:
    void Describe(Fields& fields) override;
    virtual void Reset();
    void StopAnimation() { StopAllSteps(); }

    std::vector<Picture> animationSprites;
    Ref<Image> animationImage;
    float FrameRate = 10;

protected:
    void StartTicking(float frameRate);
    virtual void Tick();

private:
    Task LoopRefreshSprites();

    size_t _curSpriteIndex = 0;
};

/// With a progress bar, which may fill again and again by itself.
class LoadingProgress : public LoadingFrames {
public:
    void Describe(Fields& fields) override;
    void Reset() override;
    Ref<Slider> StartAnimation(float frameRate, float sliderMoveAmount, bool autoSliding);

    Ref<Slider> slider;
    float SliderMoveAmount = 0.05f;

private:
    void Tick() override;

    bool _autoSliding = false;
};

/// With a white background, or none.
class LoadingSprite : public LoadingFrames {
public:
    void StartAnimation(float frameRate, bool acitveBackground);

protected:
    virtual void SetBackground(Color color);

private:
    void ActiveBackground(bool active);
};

/// With a caption, and the background that its template has.
class LoadingSpriteNoBG : public LoadingSprite {
public:
    void Describe(Fields& fields) override;

    Ref<Text> loadingText;
    std::vector<std::string> animationStrings{"Now Loading", "Now Loading.", "Now Loading..", "Now Loading..."};

private:
    void SetBackground(Color) override {}
    void Tick() override;

    size_t _curTextIndex = 0;
};

/// A loading screen that is a skeleton with the clips "open" and "close".
class LoadingSpine : public Component {
public:
    void PlayAnimation(std::string_view key, Action endCallback = {});
    bool IsPlaying() const { return _isPlaying; }

private:
    bool _isPlaying = false;
};

}  // namespace Zelva
