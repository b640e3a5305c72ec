// Fonts: fonts.yaml names the system's font files that ship with the game.

#include "bake/frame/files.h"
#include "bake/frame/stage.h"
#include "bake/frame/yaml.h"

namespace bake {

namespace {

void BakeFonts(const Source& source, Job& job) {
    const Yaml file = Yaml::Parse(source);
    file.AllowKeys({"fonts"});
    for (const Yaml& font : file["fonts"].Items()) {
        const std::filesystem::path path = font.String();
        if (!std::filesystem::is_regular_file(path)) font.Fail(path.string() + " is not installed");
        job.Write("fonts/" + path.filename().string(), ReadFile(path), font.Where());
    }
}

const bool registered =
    RegisterStage({.name = "fonts", .version = 1, .plan = [](Plan& plan) { plan.ForEach(Kind::Fonts, BakeFonts); }});

}  // namespace

}  // namespace bake
