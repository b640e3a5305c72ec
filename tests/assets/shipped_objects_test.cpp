#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"
#include "engine/scene/blueprint.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

/// The loader logs an unknown component or field, a dangling reference and a missing picture, animation or clip with
/// its source file and line, and each logged error fails the test. No hook runs, so a scene need not stand alone.
class ShippedObjects : public EngineTest {};

/// A template that others start from may refer to their objects, so it is checked as a part of them.
bool IsUsedByAnother(const std::string& name) {
    static const std::string allSources = [] {
        std::string text;
        for (const char* kind : {"scenes", "templates"}) {
            for (const std::string& file : Resources::Names(kind))
                text += *Resources::ReadFile(fmt::format("{}/{}", kind, file));
        }
        return text;
    }();
    return allSources.find(fmt::format(R"("use":"{}")", name)) != std::string::npos;
}

TEST_F(ShippedObjects, EverySceneLoads) {
    const auto names = Resources::Names("scenes", ".json");
    EXPECT_FALSE(names.empty());
    for (const std::string& name : names) {
        const Log::Place place("scene " + name);
        Guarded([&] { Blueprint::Build(Blueprint::ExpandFile(fmt::format("scenes/{}.json", name))); });
    }
}

TEST_F(ShippedObjects, EveryTemplateLoads) {
    const auto names = Resources::Names("templates", ".json");
    EXPECT_FALSE(names.empty());
    for (const std::string& name : names) {
        if (IsUsedByAnother(name)) continue;
        const Log::Place place("template " + name);
        Guarded([&] { Resources::Template(name); });
    }
}

}  // namespace
