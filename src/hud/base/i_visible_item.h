#pragma once

#include "foundation/library.h"

namespace Tuvani::Velvetpaw {

/// A piece of UI that stands over something in the world: a speech balloon, an egg's timer, the recipe card.
class IVisibleItem {
public:
    virtual void Show(const std::string& soundkey, Action oncomplted) = 0;
    virtual void Hide(const std::string& soundkey, Action oncomplted) = 0;
    virtual void Close(const std::string& soundkey, Action oncomplted) = 0;

protected:
    ~IVisibleItem() = default;
};

}  // namespace Tuvani::Velvetpaw
