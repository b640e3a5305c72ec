#pragma once

#include <map>
#include <nlohmann/json.hpp>

#include "bake/frame/yaml.h"
#include "bake/sound/clip_plan.h"

namespace bake::sound {

struct Section;

/// What all *.sound.yaml files ask for together: the clips to bake, and the rows of each sound table.
class SoundCatalogue {
public:
    using Json = nlohmann::ordered_json;

    /// Throws an Error at the first mistake.
    explicit SoundCatalogue(const Sources& sources);

    std::vector<ClipPlan> clips;
    std::map<std::string, Json> tables;

private:
    struct File {
        const Source* source;
        Yaml yaml;
    };

    void CollectNames(const File& file);
    void ReadSections(const File& file);
    void ReadBorrowed(const File& file);
    void ReadEntry(const File& file, const Section& section, const Yaml& entry);
    ClipPlan PlanClip(const File& file, const Section& section, const Yaml& entry, const Yaml& line) const;
    std::optional<std::string> FindRecipe(const std::string& name) const;
    void AddToTables(const File& file, const Json& row);

    const Sources& _sources;
    std::map<std::string, Yaml> _recipes;
    std::map<std::string, Yaml> _effects;  // by key: another recipe may build on them
    std::map<std::string, Json> _rows;     // by key
    std::map<std::string, std::string> _places;
};

}  // namespace bake::sound
