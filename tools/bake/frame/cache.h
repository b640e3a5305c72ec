#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace bake {

/// Slow results, kept by what they were made from. All checkouts share it, and several bakes may use it at once.
class Cache {
public:
    /// With an empty path nothing is kept.
    explicit Cache(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// velvetpaw/bake in the user's cache folder.
    static std::filesystem::path DefaultFolder();

    /// What `make` gave for this key before, or else what it gives now. The key holds all that the result depends on.
    std::string Get(std::string_view key, const std::function<std::string()>& make) const;

private:
    std::filesystem::path _folder;
};

}  // namespace bake
