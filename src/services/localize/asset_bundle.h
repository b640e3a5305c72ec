#pragma once

#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/render/picture.h"
#include "foundation/library.h"

namespace Zelva {

/// A language pack: the texts, pictures and clips whose names begin with "Packs/<language>/".
class AssetBundle {
public:
    /// The pack of that name among the game's own assets, if there is one.
    static std::optional<AssetBundle> LoadShipped(const std::string& name);

    const std::string& Name() const { return _name; }
    std::optional<std::string> LoadText(const std::string& asset) const;
    Picture LoadPicture(const std::string& asset) const;
    /// A clip that the pack has not recorded itself is the English one that all packs share.
    AudioClip LoadClip(const std::string& asset) const;

private:
    explicit AssetBundle(std::string name) : _name(std::move(name)) {}
    std::string PathOf(const std::string& asset) const { return "Packs/" + _name + "/" + asset; }

    std::string _name;
};

}  // namespace Zelva
