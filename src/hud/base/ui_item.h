#pragma once

#include "foundation/library.h"

namespace Tuvani::Velvetpaw {

/// The base of the HUD and of every popup.
class UIItem : public Component {
public:
    virtual void Show(const std::string& soundkey, Action oncompleted) {}
    virtual void Hide(const std::string& soundkey, Action oncompleted) {}

    /// Makes its rectangle fill its anchors.
    void RectTransformFullStretch();
};

}  // namespace Tuvani::Velvetpaw
