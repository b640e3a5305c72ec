#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/frame/error.h"

namespace bake {

/// What a source file holds. It goes by the file's name, wherever the file lies.
enum class Kind {
    Text,       // anything below a folder named text/
    Picture,    // *.svg
    Skeleton,   // *.skeleton.yaml
    Animation,  // *.anim.yaml
    Sound,      // *.sound.yaml
    Tune,       // *.abc
    Fonts,      // fonts.yaml
    Objects,    // every other *.yaml
    Other,
};

/// One file below assets/, read into memory.
struct Source {
    std::filesystem::path path;  // below assets/: "kit/buttons.svg"
    Kind kind = Kind::Other;
    std::string text;
    std::string hash;

    /// The file as messages name it: "assets/kit/buttons.svg".
    Location At(int line = 0) const { return {"assets/" + path.generic_string(), line}; }
    /// The line that holds a byte of the text.
    Location AtOffset(size_t offset) const;
};

/// Every source file. It never changes once read, so all threads may use it.
class Sources {
public:
    explicit Sources(const std::filesystem::path& folder);

    /// In the order of their paths.
    std::vector<const Source*> OfKind(Kind kind) const;

    /// The file at a path below assets/, or null.
    const Source* Find(const std::filesystem::path& path) const;

private:
    std::map<std::string, Source> _files;
};

}  // namespace bake
