#pragma once

#include "services/server/server_records.h"

/// The service's reasons to keep the game from starting.
namespace Zelva::StartupGates {

bool IsUnderMaintenance(const Server::Init& init, std::int64_t nowMs);
/// Version texts count only when both are two to four numbers with dots between.
bool NeedsUpdate(const Server::Init& init, int versionCode, const std::string& version);

/// Fills {0} to {4} with the year, month, day, hour and minute of that moment in the device's time zone.
std::string FormatMaintenanceEnd(const std::string& pattern, std::int64_t endMs);

}  // namespace Zelva::StartupGates
