#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "engine/resources/resources.h"
#include "support/child_process.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

/// An effect that the game asks for by a key that names nothing plays nothing and says nothing, so a misspelt key or a
/// lost effect would go unseen in play. Every key that the code writes out must name a shared effect or one that a
/// scene lists.
class ShippedEffects : public EngineTest {};

std::set<std::string> KeysInTheCode() {
    static const std::regex call(R"re((?:PlayEffect|PlayInatantiate)\(\s*"([^"]+)")re");
    std::set<std::string> keys;
    for (const auto& file : std::filesystem::recursive_directory_iterator(ExecutableFolder() / "../../src")) {
        if (file.path().extension() != ".cpp") continue;
        const std::string text = ReadWholeFile(file.path());
        for (auto match = std::sregex_iterator(text.begin(), text.end(), call); match != std::sregex_iterator();
             ++match)
            keys.insert((*match)[1]);
    }
    return keys;
}

bool AScenesOwn(const std::string& key) {
    static const std::string scenes = [] {
        std::string text;
        for (const std::string& name : Resources::Names("scenes", ".json"))
            text += *Resources::ReadFile(fmt::format("scenes/{}.json", name));
        return text;
    }();
    const auto slash = key.find('/');
    if (slash == std::string::npos) return false;
    const std::string group = key.substr(0, slash), name = key.substr(slash + 1);
    return scenes.find(fmt::format(R"("name":"{}")", group)) != std::string::npos &&
           scenes.find(fmt::format(R"("name":"{}")", name)) != std::string::npos;
}

TEST_F(ShippedEffects, EveryKeyInTheCodeNamesAnEffect) {
    const std::set<std::string> keys = KeysInTheCode();
    EXPECT_GT(keys.size(), 20u) << "the search finds the game's effects";
    for (const std::string& key : keys) EXPECT_TRUE(Resources::HasTemplate("Effects/" + key) || AScenesOwn(key)) << key;
}

}  // namespace
