#pragma once

#include <string_view>

namespace Zelva {

/// The base of data assets that can fill themselves from JSON.
class ScriptableObjectBase {
public:
    virtual ~ScriptableObjectBase() = default;
    virtual void Init(std::string_view json) {}
    /// A running game never writes its assets back.
    void SaveOnlyEditor() {}
};

}  // namespace Zelva
