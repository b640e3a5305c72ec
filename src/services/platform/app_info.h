#pragma once

#include <string>

/// What the game is called in a store.
namespace Zelva::AppInfo {

/// The setting "app.identifier", which has a default.
std::string Identifier();
/// Such as "1.0.0".
std::string Version();

}  // namespace Zelva::AppInfo
