#pragma once

#include <string>

#include "services/popup/popup_define.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Zelva {

/// A short message that stays a while, fades and removes itself: `CreateToast()`, then `Build()`, then `Show(text)`.
class Toast : public Component {
public:
    Ref<Toast> SetBackgroundColor(Color color);
    Ref<Toast> SetTextColor(Color color);
    Ref<Toast> SetFontSize(int size);
    Ref<Toast> SetDuration(float seconds);
    Ref<Toast> SetFadeOutDuration(float seconds);

    void Build();
    void Show(const std::string& message, Action endCallback = {});
    void Show(const std::string& message, float duration, Action endCallback = {});
    /// Waits `duration` seconds first.
    void FadeOut(float duration, Action action = {});

private:
    void Awake() override;

    Ref<Image> _background;
    Ref<Text> _msgText;
    float _showDuration = Popup::Define::TOAST_DURATION;
    float _fadeOutDuration = Popup::Define::TOAST_FADEOUT_DURATION;
    bool _isInit = false;
};

}  // namespace Zelva
