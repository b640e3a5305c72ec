#pragma once

#include <string>

#include "foundation/library.h"

/// Templates by resource path. Each path is tried once; one that failed warns once and stays failed until `UnLoad`.
/// Pictures, clips and skeletons need no such cache: the engine shares them by name.
namespace Zelva::ResourceCache {

Ref<SceneObject> LoadTemplate(const std::string& path);
void UnLoad(const std::string& path);

/// The template, or its component T; empty when there is none.
template <class T = SceneObject>
Ref<T> Load(const std::string& path) {
    const Ref<SceneObject> loaded = LoadTemplate(path);
    if constexpr (std::is_same_v<T, SceneObject>) {
        return loaded;
    } else {
        return loaded ? loaded->GetComponent<T>() : nullptr;
    }
}

}  // namespace Zelva::ResourceCache
