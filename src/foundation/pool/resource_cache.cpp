/*
 * Remembers per run what each resource path gave, so repeated loads skip the resources.
 */
#include "foundation/pool/resource_cache.h"

#include "engine/resources/resources.h"

namespace Zelva::ResourceCache {
namespace {

struct Cache {
    std::unordered_map<std::string, Ref<SceneObject>> resourceCache;
};

}  // namespace

Ref<SceneObject> LoadTemplate(const std::string& path) {
    auto& cache = PerRun<Cache>().resourceCache;
    if (const auto known = cache.find(path); known != cache.end()) return known->second;
    const Ref<SceneObject> loaded = Resources::HasTemplate(path) ? Resources::Template(path) : nullptr;
    if (!loaded) Log::Warning("[ResourceCache] Load() load fail : {}", path);
    // A failure is stored as an empty reference, so the lookup above tests whether the entry
    // exists and not whether it holds a template.
    return cache[path] = loaded;
}

void UnLoad(const std::string& path) { PerRun<Cache>().resourceCache.erase(path); }

}  // namespace Zelva::ResourceCache
