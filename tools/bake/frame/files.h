#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bake {

/// The whole file. Throws if it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// Makes the folders, then puts the file in place in one step: no reader ever sees half of it.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// A digest of the bytes, in hexadecimal.
std::string Hash(std::string_view bytes);

/// A fresh folder for the files that outside programs need. It is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace bake
