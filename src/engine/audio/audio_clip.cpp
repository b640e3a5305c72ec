/*
 * Looks up baked clips by name in an index of their lengths, without opening any sound file. Find
 * does the lookup, and Load and ReadField build on it.
 */
#include "engine/audio/audio_clip.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

/// The length of every baked clip.
struct ClipIndex {
    // Without the file the index is an empty object, so lookups find nothing instead of failing to
    // parse.
    nlohmann::json lengths = nlohmann::json::parse(Resources::ReadFile("sounds/index.json").value_or("{}"));
};

}  // namespace

AudioClip AudioClip::Find(std::string_view name) {
    const nlohmann::json& lengths = PerRun<ClipIndex>().lengths;
    AudioClip clip;
    if (const auto length = lengths.find(name); length != lengths.end()) {
        clip._name = name;
        clip._length = length->get<float>();
    }
    return clip;
}

AudioClip AudioClip::Load(std::string_view name) {
    AudioClip clip = Find(name);
    if (!clip) Log::Error("there is no audio clip \"{}\"", name);
    return clip;
}

std::filesystem::path AudioClip::File() const { return Resources::Folder() / "sounds" / (_name + ".ogg"); }

void ReadField(const FieldValue& value, AudioClip& field) {
    const std::string name = value.Text();
    // An empty name means no clip on purpose, so it bypasses Load and its error.
    field = name.empty() ? AudioClip() : AudioClip::Load(name);
}

}  // namespace engine
