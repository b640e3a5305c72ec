/*
 * Loads all files below the source folder into memory once, each with its kind and hash, and then
 * answers lookups from that map. The pointers handed out stay valid as long as the Sources object
 * lives.
 */
#include "bake/frame/sources.h"

#include "bake/frame/files.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

// The first match counts.
constexpr std::pair<std::string_view, Kind> SUFFIXES[] = {
    {".svg", Kind::Picture},
    {".skeleton.yaml", Kind::Skeleton},
    {".anim.yaml", Kind::Animation},
    {".sound.yaml", Kind::Sound},
    {".abc", Kind::Tune},
    {"/fonts.yaml", Kind::Fonts},
    {".yaml", Kind::Objects},
};

Kind KindOf(const fs::path& path) {
    // The added slash lets "text/a.yaml" match "/text/" at the top level, and makes "/fonts.yaml"
    // match a whole file name: "myfonts.yaml" is Objects.
    const std::string name = "/" + path.generic_string();
    if (name.find("/text/") != std::string::npos) return Kind::Text;
    for (const auto& [suffix, kind] : SUFFIXES) {
        if (name.ends_with(suffix)) return kind;
    }
    return Kind::Other;
}

}  // namespace

Location Source::AtOffset(size_t offset) const {
    return At(1 + static_cast<int>(std::ranges::count(std::string_view(text).substr(0, offset), '\n')));
}

Sources::Sources(const fs::path& folder) {
    if (!fs::is_directory(folder)) throw Error({folder}, "there is no such folder");
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Files whose names start with a dot are left out.
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
        const fs::path path = entry.path().lexically_relative(folder);
        Source& source = _files[path.generic_string()] = {path, KindOf(path), ReadFile(entry.path())};
        source.hash = Hash(source.text);
    }
}

std::vector<const Source*> Sources::OfKind(Kind kind) const {
    std::vector<const Source*> found;
    for (const auto& [path, source] : _files) {
        if (source.kind == kind) found.push_back(&source);
    }
    return found;
}

const Source* Sources::Find(const fs::path& path) const {
    // Keys are normalized relative paths, so "kit/../fonts.yaml" finds "fonts.yaml".
    const auto found = _files.find(path.lexically_normal().generic_string());
    return found == _files.end() ? nullptr : &found->second;
}

}  // namespace bake
