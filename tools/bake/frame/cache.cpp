/*
 * Keeps each result in a file named by the hash of its key, under a subfolder of the hash's first
 * two digits.
 */
#include "bake/frame/cache.h"

#include <glib.h>

#include "bake/frame/files.h"

namespace bake {

std::filesystem::path Cache::DefaultFolder() {
    return std::filesystem::path(g_get_user_cache_dir()) / "velvetpaw" / "bake";
}

std::string Cache::Get(std::string_view key, const std::function<std::string()>& make) const {
    if (_folder.empty()) return make();
    const std::string name = Hash(key);
    const auto path = _folder / name.substr(0, 2) / name;
    // With an error code, a folder that cannot be examined counts as a miss instead of throwing.
    std::error_code unreadable;
    if (std::filesystem::is_regular_file(path, unreadable)) return ReadFile(path);

    std::string result = make();
    try {
        WriteFile(path, result);
    } catch (const std::runtime_error&) {
        // A full or read-only cache only costs time.
    }
    return result;
}

}  // namespace bake
