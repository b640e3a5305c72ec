#pragma once

#include <map>

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "foundation/library.h"

namespace Zelva {

/// The pictures of one atlas, by name.
class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string name) : _name(std::move(name)) {}

    /// False when there is no atlas of that name.
    explicit operator bool() const;
    const std::string& Name() const { return _name; }
    /// Logs an error when there is no such picture.
    Picture GetSprite(std::string_view picture) const { return Picture::Load(fmt::format("{}/{}", _name, picture)); }
    /// For a picture that may well be absent.
    Picture FindSprite(std::string_view picture) const { return Picture::Find(fmt::format("{}/{}", _name, picture)); }

private:
    std::string _name;
};

/// The atlases that have been asked for, by name. The engine reads their pages only when they are drawn.
namespace DResourceControl {
using Atlases = std::map<std::string, SpriteAtlas>;

/// Empty until the first atlas is stored.
const Atlases& AtlasDictionary();
/// A missing atlas is false, and is not stored.
SpriteAtlas GetAtlas(std::string key);
/// An atlas that is stored already stays as it is.
void SetAtlas(const SpriteAtlas& spriteAtlas);
/// Loads every atlas, one a frame, unless one is stored already.
Task ILoadAtlas();
/// Also lets go of the pages that nothing shows any more.
void ClearAtlas();
}  // namespace DResourceControl

}  // namespace Zelva
