#pragma once

#include "hud/base/ui_item.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace Tuvani::Velvetpaw {

class UIUserInput;

/// A panel that pops up over a dim. Its template starts from "Prefabs/UI/PopupBase"; it returns itself to the pool.
class PopupUIBase : public UIItem {
public:
    void Describe(Fields& fields) override;

    void Show(const std::string& soundkey, Action oncompleted = {}) override;
    /// Only the first call after a Show counts, so that a popup is never closed twice.
    void Hide(const std::string& soundkey, Action oncompleted = {}) override;
    /// The screen must be cleared. A popup that does not override this stays open.
    virtual void Close(Action oncompleted) {}

    void SetCanvasGroupInteraction(bool active);

protected:
    bool IsClosing() const { return _isClosing; }

    Ref<UIUserInput> _closeBtn;
    Ref<SceneObject> _panel;
    Ref<Image> _dim;

private:
    Ref<CanvasGroup> _canvasGroup;
    bool _isClosing = false;
};

}  // namespace Tuvani::Velvetpaw
