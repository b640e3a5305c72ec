/*
 * Writes an event's attributes as a JSON object and hands it to the plug-in with the category.
 */
#include "services/analytics/airbridge_event_manager.h"

#include <iomanip>
#include <sstream>

#include "services/platform/plugin.h"

namespace Zelva {
namespace {

// std::quoted adds the quotes and escapes inner ones, so a"b becomes "a\"b"; numbers and booleans
// are written bare.
std::string Written(const std::string& text) { return (std::ostringstream() << std::quoted(text)).str(); }
std::string Written(const auto& value) { return fmt::to_string(value); }

}  // namespace

REGISTER_COMPONENT(AirbridgeEventManager);

std::string AirbridgeEventManager::DictionaryToJson(const Attributes& attributes) {
    std::vector<std::string> members;
    for (const auto& [key, value] : attributes) {
        members.push_back(
            fmt::format("\"{}\":{}", key, std::visit([](const auto& held) { return Written(held); }, value)));
    }
    // Doubled braces are literal ones in fmt, so an empty list gives {}.
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

void AirbridgeEventManager::Send(const std::string& category, const std::string& attributeText) {
    // A failed lookup drops this event and is tried again at the next.
    if (!_airbridgeManagerInstance) _airbridgeManagerInstance = Plugin::GetInstance(Plugin::AIRBRIDGE_CLASS);
    if (_airbridgeManagerInstance) _airbridgeManagerInstance->Call("trackEvent", {category, attributeText});
}

}  // namespace Zelva
