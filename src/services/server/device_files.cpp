/*
 * Reads and writes whole files in the data folder. Write goes through a draft that is renamed over
 * the target, so an unfinished write never replaces the earlier copy.
 */
#include "services/server/device_files.h"

#include <fstream>
#include <iterator>

#include "engine/core/application.h"
#include "foundation/library.h"

namespace Zelva::DeviceFiles {
namespace {

bool CanKeep(const std::string& name) { return !name.empty() && !Application::DataFolder().empty(); }

}  // namespace

std::optional<std::string> Read(const std::string& name) {
    const auto path = Application::DataFolder() / name;
    std::error_code error;
    // The error_code form makes a failed lookup count as no file instead of throwing.
    if (!CanKeep(name) || !std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void Write(const std::string& name, std::string_view bytes) {
    if (!CanKeep(name)) return;
    const auto path = Application::DataFolder() / name;
    const auto draft = Application::DataFolder() / "download.part";
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    // Closing flushes the last bytes, so a full disk shows in the stream state before the rename
    // is tried.
    file.close();
    std::error_code error;
    if (file) std::filesystem::rename(draft, path, error);
    if (file && !error) return;
    Log::Error("Cannot write {}", path.string());
    std::filesystem::remove(draft, error);
}

}  // namespace Zelva::DeviceFiles
