#pragma once

#include "services/localize/localize_resource_manager.h"

namespace Zelva {

/// The text of that key in the loaded language pack.
inline std::string Translated(const std::string& key) {
    return LocalizeResourceManager::Instance()->GetStringByKey(key);
}

/// One of the few texts that can be shown before any pack has loaded.
inline std::string DefaultString(const std::string& key) {
    return LocalizeResourceManager::Instance()->GetDefaultStringByKey(key);
}

}  // namespace Zelva
