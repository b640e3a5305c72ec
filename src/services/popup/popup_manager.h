#pragma once

#include <optional>
#include <vector>

#include "foundation/singleton/singleton.h"
#include "services/popup/popup_extension.h"

namespace engine {
class Canvas;
}

namespace Zelva {

class Toast;

/// The kinds of popup. Each has a component and a template of its name.
enum class EType {
    None = -1,
    SimpleOneButton,
    Exception,
    Advertisement,
    Affiliate,
    ReviewStar,
    ReviewInput,
    Kidslock,
    Setting,
    Home,
    Image4Button,
    PrivacyPolicy,
    Length,
};
BOOST_DESCRIBE_ENUM(EType, None, SimpleOneButton, Exception, Advertisement, Affiliate, ReviewStar, ReviewInput,
                    Kidslock, Setting, Home, Image4Button, PrivacyPolicy, Length)

/// The stack of open popups, and the toasts over them. Both outlast scenes.
/// Popups of one track replace each other: a new one hides the one below, and closing it also removes those below,
/// down to one that can rewind, which comes back.
class PopupManager : public PersistentSingleton<PopupManager> {
public:
    /// `endCallback` gets the popup before it starts to grow. Empty for a kind that does not exist.
    Ref<PopupBase> CreatePopup(EType type, PopupCallback endCallback = {}, int track = PopupBase::NO_TRACK,
                               bool canRewind = false);
    /// Closes the top popup.
    void DestroyPopup();
    Ref<Toast> CreateToast();

    /// Hidden ones included.
    int ActiveCount() const { return static_cast<int>(_popupStack.size()); }
    /// Empty when none is open.
    Ref<PopupBase> Top() const { return _popupStack.empty() ? nullptr : _popupStack.back(); }
    PopupExtension& GetExtension();
    /// Lifts the popups over the fade and the loading screens.
    void SetCanvasCameraChange();

private:
    void CreatePanel();
    void SetCanvasCamera();
    void UnwindTrack(int track);

    Ref<Canvas> _popupCanvas;
    Ref<SceneObject> _darkBg;
    Ref<SceneObject> _popupRoot;
    Ref<SceneObject> _toastRoot;
    std::vector<Ref<PopupBase>> _popupStack;
    std::optional<PopupExtension> _extension;
};

}  // namespace Zelva
