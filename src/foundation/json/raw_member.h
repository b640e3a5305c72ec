#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zelva::JsonMap {

/// One member of a JSON object as compact JSON, whatever its kind. Nothing when the text is no object, or lacks it.
std::optional<std::string> RawMember(std::string_view text, const std::string& name);

}  // namespace Zelva::JsonMap
