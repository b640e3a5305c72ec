/*
 * Reads and writes whole files, hashes bytes and provides temporary folders for the rest of the
 * bake. Failures to open, read or write a file are thrown as std::runtime_error.
 */
#include "bake/frame/files.h"

#include <glib.h>

#include <fstream>

namespace bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::string bytes(fs::file_size(path), '\0');
    if (!file.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    // The draft lies beside its target, so the rename stays within one file system. The random
    // part keeps parallel writers of one path apart.
    const fs::path draft = fmt::format("{}.{:08x}.tmp", path.string(), g_random_int());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so a full disk may show only now; the stream must be checked
    // after this.
    file.close();
    if (!file) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw std::runtime_error("cannot write " + path.string());
    }
    fs::rename(draft, path);
}

std::string Hash(std::string_view bytes) {
    // GLib allocates the digest, so g_free must release it; the return copies it into a string
    // first.
    const std::unique_ptr<gchar, decltype(&g_free)> digest(
        g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(bytes.data()), bytes.size()),
        g_free);
    return digest.get();
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "velvetpaw-bake-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

}  // namespace bake
