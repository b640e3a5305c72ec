// velvetpaw-compare BEFORE AFTER: compares two pictures, or the pictures of the same names in two folders, and prints
// the largest difference of any channel of any pixel in each, and in all. It fails when a picture is missing from
// AFTER, cannot be read, or has another size.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <fmt/format.h>

#include "engine/render/texture.h"

namespace {

namespace fs = std::filesystem;
using engine::Pixel;

/// -1 when they cannot be compared.
int LargestDifference(const fs::path& before, const fs::path& after, int& pixelsOff) {
    const engine::TexturePtr a = engine::Texture::ReadFile(before);
    const engine::TexturePtr b = engine::Texture::ReadFile(after);
    if (!a || !b || a->Size() != b->Size()) return -1;
    int largest = 0;
    pixelsOff = 0;
    for (std::size_t i = 0; i < a->Pixels().size(); ++i) {
        const Pixel& p = a->Pixels()[i];
        const Pixel& q = b->Pixels()[i];
        const int off = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
        largest = std::max(largest, off);
        pixelsOff += off > 0;
    }
    return largest;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: velvetpaw-compare BEFORE AFTER   (two PNG files, or two folders of them)\n");
        return 2;
    }
    const fs::path before = argv[1];
    const fs::path after = argv[2];
    std::vector<std::pair<fs::path, fs::path>> pairs;
    if (fs::is_directory(before)) {
        for (const auto& entry : fs::recursive_directory_iterator(before)) {
            if (entry.path().extension() != ".png") continue;
            pairs.emplace_back(entry.path(), after / fs::relative(entry.path(), before));
        }
        std::ranges::sort(pairs);
    } else {
        pairs.emplace_back(before, after);
    }

    int largest = 0;
    bool failed = false;
    for (const auto& [a, b] : pairs) {
        int pixelsOff = 0;
        const int off = LargestDifference(a, b, pixelsOff);
        if (off < 0) {
            fmt::print("{}: cannot be compared\n", b.string());
            failed = true;
            continue;
        }
        largest = std::max(largest, off);
        fmt::print("{}: largest difference {}, in {} pixels\n", fs::relative(a, before).string(), off, pixelsOff);
    }
    fmt::print("{} pictures, largest difference of a channel {}\n", pairs.size(), largest);
    return failed ? 1 : 0;
}
