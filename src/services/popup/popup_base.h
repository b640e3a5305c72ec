#pragma once

#include <string>

#include "engine/render/picture.h"
#include "foundation/library.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Zelva {

class CustomUIButton;
class PopupBase;

/// A button's callback does not close its popup by itself; that is `PopupManager::DestroyPopup`.
using PopupCallback = Callback<Ref<PopupBase>>;

/// What all popups share: a place on the stack, a close button, and one set of setters through which any kind is
/// filled. A setter that a kind does not override only logs a warning.
class PopupBase : public Component {
public:
    static constexpr int NO_TRACK = -1;

    void Describe(Fields& fields) override;

    /// Lays the popup out round its texts.
    virtual void ResetPadding() {}
    virtual void SetTitleText(const std::string& contents) { Refuse("TitleText를"); }
    virtual void SetSubTitleText(const std::string& contents) { Refuse("SubTitleText를"); }
    virtual void SetSprite(Picture sprite) { Refuse("Sprite를"); }
    virtual void AddListenerButton1(PopupCallback endCallback) { Refuse("Button1 Callback을를"); }
    virtual void AddListenerButton2(PopupCallback endCallback) { Refuse("Button2 Callback을를"); }
    virtual void AddListenerButton3(PopupCallback endCallback) { Refuse("Button3 Callback을를"); }
    virtual void AddListenerButton4(PopupCallback endCallback) { Refuse("Button4 Callback을를"); }
    virtual void SetButton1Text(const std::string& contents) { Refuse("Button1Text를"); }
    virtual void SetButton2Text(const std::string& contents) { Refuse("Button2Text를"); }
    virtual void SetButton3Text(const std::string& contents) { Refuse("Button3Text를"); }
    virtual void SetButton4Text(const std::string& contents) { Refuse("Button4Text를"); }
    /// Adds a listener to the close button, which every kind has.
    virtual void SetExitButton(PopupCallback endCallback) { Listen(exitButton, std::move(endCallback)); }

    void SetActiveExitButton(bool active);
    /// The button is no longer drawn, but the back key still completes it.
    void HideExitButton();

    int trackNumber = NO_TRACK;
    /// Whether it comes back when the popup of its track above it closes.
    bool canRewind = false;
    /// What was written into it, by the time its button's callback runs.
    std::string inputedText;
    /// Whether the close button closes it.
    bool isAutoDestroy = true;
    /// Whether it is laid out again in every frame.
    bool isUpdateRefresh = true;
    Ref<CustomUIButton> exitButton;
    /// Raised when it is closed as the top popup.
    Event<> onDestroyed;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

    void Listen(Ref<CustomUIButton> button, PopupCallback endCallback);
    static Ref<RectTransform> RectOf(const auto& part) { return part->template GetComponent<RectTransform>(); }

private:
    void Refuse(std::string_view setting) const;
};

}  // namespace Zelva
