/*
 * Shows a message, waits, fades the background and text together, then destroys the toast's
 * object. Awake finds both parts and applies the default look; the setters return the toast so
 * that calls can be chained. Build marks it ready, and Show sets the text and hands over to
 * FadeOut.
 */
#include "services/popup/toast.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Zelva {

REGISTER_COMPONENT(Toast);

void Toast::Awake() {
    _background = GetComponent<Image>();
    _msgText = Object()->GetComponentInChildren<Text>();
    if (!_background || !_msgText) return;
    SetBackgroundColor(Popup::Define::TOAST_BACKGROUND_COLOR);
    SetTextColor(Popup::Define::TOAST_TEXT_COLOR);
    SetFontSize(Popup::Define::TOAST_FONT_SIZE);
}

Ref<Toast> Toast::SetBackgroundColor(Color color) {
    _background->color = color;
    return this;
}

Ref<Toast> Toast::SetTextColor(Color color) {
    _msgText->color = color;
    return this;
}

Ref<Toast> Toast::SetFontSize(int size) {
    _msgText->fontSize = static_cast<float>(size);
    return this;
}

Ref<Toast> Toast::SetDuration(float seconds) {
    _showDuration = seconds;
    return this;
}

Ref<Toast> Toast::SetFadeOutDuration(float seconds) {
    _fadeOutDuration = seconds;
    return this;
}

void Toast::Build() {
    if (!_background || !_msgText) return Log::Warning("Toast 생성에 실패 했습니다.");
    // exchange sets the flag and gives its old value, so only a second Build warns.
    if (std::exchange(_isInit, true)) Log::Warning("이미 생성되었습니다.");
}

void Toast::Show(const std::string& message, Action endCallback) { Show(message, _showDuration, endCallback); }

void Toast::Show(const std::string& message, float duration, Action endCallback) {
    if (!_isInit) Log::Warning("Toast를 생성후 호출하세요.");
    _msgText->text = message;
    Log::Debug("show toast");
    // Replaces any value from SetDuration, also for later calls.
    _showDuration = duration;
    FadeOut(_showDuration, endCallback);
}

// With a duration of 2 and a fade of 0.5, the action runs after 2.5 seconds. Join makes the text
// fade alongside the background and not after it.
void Toast::FadeOut(float duration, Action action) {
    const Action remove{this, [this] { Destroy(Object()); }};
    Sequence::Create(this)
        .AppendInterval(duration)
        .Append(Tween::Fade(_background, 0, _fadeOutDuration))
        .Join(Tween::Fade(_msgText, 0, _fadeOutDuration))
        .AppendCallback(action)
        .OnComplete(remove)
        .OnKill(remove);  // a scene change kills all tweens, and the toast outlasts the scene
}

}  // namespace Zelva
