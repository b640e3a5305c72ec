#pragma once

#include <string>

#include "foundation/library.h"

namespace Zelva {

/// The base of a record that can announce a change: `class UserCatData : public DRefreshData<UserCatData>`.
template <class T>
class DRefreshData {
public:
    virtual ~DRefreshData() = default;

    virtual T& GetData() = 0;
    /// Tells the listeners what happened, in a word such as "add".
    virtual void Refresh(const std::string& message) { OnRefreshHandler.Invoke(GetData(), message); }

    Event<T&, const std::string&> OnRefreshHandler;
};

}  // namespace Zelva
