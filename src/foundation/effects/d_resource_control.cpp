/*
 * Keeps a dictionary of atlases by name, filled on request by GetAtlas or, one per frame, by
 * ILoadAtlas.
 */
#include "foundation/effects/d_resource_control.h"

#include "engine/render/atlas.h"

namespace Zelva {
namespace {

struct Stored {
    DResourceControl::Atlases atlases;
};

}  // namespace

SpriteAtlas::operator bool() const { return !Atlas::Pictures(_name).empty(); }

const DResourceControl::Atlases& DResourceControl::AtlasDictionary() { return PerRun<Stored>().atlases; }

SpriteAtlas DResourceControl::GetAtlas(std::string key) {
    const SpriteAtlas atlas(std::move(key));
    // An atlas without pictures is returned but not stored, so the next request tests it again.
    if (!AtlasDictionary().contains(atlas.Name()) && atlas) SetAtlas(atlas);
    return atlas;
}

void DResourceControl::SetAtlas(const SpriteAtlas& spriteAtlas) {
    PerRun<Stored>().atlases.emplace(spriteAtlas.Name(), spriteAtlas);
}

Task DResourceControl::ILoadAtlas() {
    // Loads only into an empty dictionary; one atlas stored earlier through GetAtlas is enough to
    // return at once.
    if (!AtlasDictionary().empty()) co_return;
    for (const std::string& name : Atlas::Names()) {
        GetAtlas(name);
        co_await EndOfFrame();
    }
}

void DResourceControl::ClearAtlas() {
    PerRun<Stored>().atlases.clear();
    Atlas::UnloadUnused();
}

}  // namespace Zelva
