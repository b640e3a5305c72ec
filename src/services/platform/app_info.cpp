/*
 * Reads the store identifier from the settings, while the version is fixed at build time.
 */
#include "services/platform/app_info.h"

#include "engine/settings/settings.h"

namespace Zelva::AppInfo {

std::string Identifier() { return engine::Settings::GetString("app.identifier", "com.tuvani.velvetpaw"); }

std::string Version() { return VELVETPAW_VERSION; }

}  // namespace Zelva::AppInfo
