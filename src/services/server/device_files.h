#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Copies of what came over the network, kept as files in the data folder. An empty name is never a file, and a run
/// without a data folder keeps none.
namespace Zelva::DeviceFiles {

std::optional<std::string> Read(const std::string& name);
/// Replaces the file whole or not at all. A failure is logged.
void Write(const std::string& name, std::string_view bytes);

}  // namespace Zelva::DeviceFiles
