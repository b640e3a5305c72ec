/*
 * Finds a language pack's texts, pictures and clips under the pack's own path; only clips fall
 * back to a shared one.
 */
#include "services/localize/asset_bundle.h"

#include "engine/resources/resources.h"

namespace Zelva {

std::optional<AssetBundle> AssetBundle::LoadShipped(const std::string& name) {
    // The slash keeps a name from matching a longer one: "en" does not match "english/menu". A
    // pack without texts counts as absent.
    const auto belongsToPack = [&](const std::string& text) { return text.starts_with(name + "/"); };
    if (std::ranges::none_of(Resources::Names("text/Packs"), belongsToPack)) return std::nullopt;
    return AssetBundle(name);
}

std::optional<std::string> AssetBundle::LoadText(const std::string& asset) const {
    return Resources::Text(PathOf(asset));
}

Picture AssetBundle::LoadPicture(const std::string& asset) const { return Picture::Find(PathOf(asset)); }

AudioClip AssetBundle::LoadClip(const std::string& asset) const {
    const AudioClip own = AudioClip::Find(PathOf(asset));
    return own ? own : AudioClip::Find(asset);
}

}  // namespace Zelva
