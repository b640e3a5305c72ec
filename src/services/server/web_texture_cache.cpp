/*
 * Finds the picture for a web address by trying the device file first, then this run's memory,
 * then a download. CGetTexture does the search; the other methods serve or wrap it. A download
 * that decodes goes into `textureCacheDict` and, as the bytes received, to the device file. Each
 * path ends in one callback.
 */
#include "services/server/web_texture_cache.h"

#include "engine/core/application.h"
#include "engine/http/http.h"
#include "engine/render/outside_picture.h"
#include "services/server/device_files.h"

namespace Zelva {
namespace {

constexpr float TIMEOUT = 5;

/// What the web serves is refused, and logged, when it is no picture or too large a one.
TexturePtr Decode(const std::string& bytes, std::string_view origin) {
    return OutsidePicture::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, origin);
}

}  // namespace

REGISTER_COMPONENT(WebTextureCache);

// The coroutine holds its own copy of the address, since it still needs it after the wait for the
// answer.
Task WebTextureCache::CGetTexture(std::string url, OnTexture callback) {
    const std::string name = GetImageName(url);
    if (const TexturePtr kept = GetLoadTexture(name)) {
        callback(true, kept);
        co_return;
    }

    // An empty address is never fetched and never stored, so here it ends as true with a null
    // texture.
    const bool usedCache = url.empty() || textureCacheDict.contains(url);
    if (!usedCache) {
        const HttpResponse answer = co_await Http::Fetch(HttpRequest::Get(url, TIMEOUT));
        // Only a decoded picture is remembered, so an address that failed or was refused is
        // fetched again on the next request.
        if (!answer.Succeeded()) {
            Log::Warning("{} : {}", url, answer.error);
        } else if (const TexturePtr texture = Decode(answer.body, url)) {
            textureCacheDict[url] = texture;
            DeviceFiles::Write(name, answer.body);
        }
    }
    const auto found = textureCacheDict.find(url);
    callback(usedCache, found == textureCacheDict.end() ? nullptr : found->second);
}

void WebTextureCache::GetSprite(const std::string& url, Callback<Picture> callback) {
    GetTexture(url, {this, [callback](bool, TexturePtr texture) {
                         callback(texture ? Picture::FromTexture(texture) : Picture());
                     }});
}

std::string WebTextureCache::GetImageName(const std::string& url) {
    const size_t extension = url.find(".png");
    if (extension == std::string::npos) return {};
    const size_t slash = url.rfind('/', extension);
    if (slash == std::string::npos) return {};
    // The name runs to the end of the address: `shop/a.png?v=2` gives `a.png?v=2`, but
    // `shop/a.png?v=1/2` gives an empty name because of its later slash.
    const std::string name = url.substr(slash + 1);
    // The address comes from outside, and must not lead out of the data folder.
    const bool isPlain = std::ranges::none_of(name, [](char c) { return c == '/' || c == '\\' || c == '\0'; });
    return isPlain ? name : std::string();
}

TexturePtr WebTextureCache::GetLoadTexture(const std::string& name) {
    const auto bytes = DeviceFiles::Read(name);
    return bytes ? Decode(*bytes, (Application::DataFolder() / name).string()) : nullptr;
}

}  // namespace Zelva
