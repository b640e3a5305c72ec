/*
 * Creates a uniquely named folder under the system's temporary folder and deletes it with all its
 * contents on destruction; copying is disabled, since a copy would delete the same folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// A new, empty folder that goes away with this object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "velvetpaw-XXXXXX";
        // mkdtemp replaces the XXXXXX inside name itself, so _path can only be taken afterwards.
        if (!mkdtemp(name.data())) throw std::runtime_error("Could not make " + name);
        _path = name;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};
