#pragma once

#include "engine/render/picture.h"
#include "foundation/library.h"

namespace Zelva {

/// The pictures of one atlas, by name.
class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    /// Logs an error when there is no such picture.
    Picture GetSprite(std::string_view picture) const { return Picture::Load(fmt::format("{}/{}", _name, picture)); }
    /// For a picture that may well be absent.
    Picture FindSprite(std::string_view picture) const { return Picture::Find(fmt::format("{}/{}", _name, picture)); }

private:
    std::string _name;
};

/// Atlases by name. The engine reads an atlas's pages when they are drawn and frees them when a scene no longer uses
/// them, so there is nothing to load ahead or to clear here.
namespace DResourceControl {
inline SpriteAtlas GetAtlas(std::string key) { return SpriteAtlas(std::move(key)); }
}  // namespace DResourceControl

}  // namespace Zelva
