#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "foundation/library.h"

namespace Zelva {

using PluginValue = std::variant<std::monostate, bool, int, std::string>;
using PluginArguments = std::vector<PluginValue>;

/// An object of the platform's plug-in, whose methods are called by name.
class PluginObject : public Entity {
public:
    virtual PluginValue Call(std::string_view method, const PluginArguments& arguments) = 0;
};

/// A component to which the plug-in sends its answers.
class IPluginReceiver {
public:
    virtual void Receive(std::string_view method, const std::string& argument) = 0;

protected:
    ~IPluginReceiver() = default;
};

/// The way to the plug-in and back. The host installs the objects; without it there are none.
namespace Plugin {

inline constexpr const char* UTIL_CLASS = "com.zelva.plugin.Util";
inline constexpr const char* ADMOB_CLASS = "com.zelva.plugin.AdmobManager";
inline constexpr const char* AIRBRIDGE_CLASS = "com.zelva.plugin.AirbridgeManager";

void Install(const std::string& className, Ref<PluginObject> instance);
/// Empty when the class is missing.
Ref<PluginObject> GetInstance(const std::string& className);

/// For the plug-in: calls a method of the receiver on the scene object of that name, in the next frame.
void SendMessage(std::string objectName, std::string method, std::string argument = {});

}  // namespace Plugin
}  // namespace Zelva
