/*
 * Offers tracking by category alone or with typed attributes, which are turned into JSON text
 * before they are sent.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/singleton/singleton.h"

namespace Zelva {

class PluginObject;

/// Hands attribution events to the plug-in: `TrackEvent("game_entry_home_start", {{"isFirstPerSession", "T"}})`.
class AirbridgeEventManager : public PersistentSingleton<AirbridgeEventManager> {
public:
    using Value = std::variant<std::string, bool, std::int64_t, double>;
    using Attributes = std::vector<std::pair<std::string, Value>>;

    // Members keep the order of the pairs: {{"isFirstPerSession", "T"}} gives
    // {"isFirstPerSession":"T"}.
    static std::string DictionaryToJson(const Attributes& attributes);

    // Sends an empty text, where the other overload would send {} for an empty list.
    void TrackEvent(const std::string& category) { Send(category, {}); }
    void TrackEvent(const std::string& category, const Attributes& attributes) {
        Send(category, DictionaryToJson(attributes));
    }

private:
    void Send(const std::string& category, const std::string& attributeText);

    // Empty until an event is sent and finds the plug-in, then reused.
    Ref<PluginObject> _airbridgeManagerInstance;
};

}  // namespace Zelva
