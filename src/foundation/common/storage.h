#pragma once

#include "foundation/json/json_map.h"
#include "foundation/library.h"

/// Stored preferences that are saved as soon as they are written.
namespace Zelva::DCommon {

void SaveToInt(const std::string& key, int value);
/// 0 for a key that was never written.
int LoadToInt(const std::string& key);
void SaveText(const std::string& key, const std::string& text);

template <class T>
void SaveToJson(const std::string& key, const T& obj) {
    SaveText(key, JsonMap::ToText(obj));
}

}  // namespace Zelva::DCommon
