#pragma once

#include <map>

#include "engine/render/picture.h"
#include "foundation/singleton/singleton.h"

namespace Zelva {

/// Pictures from the web. Each is fetched once a run; one with a PNG address is also kept on the device for good.
/// What is no picture, or too large a one, is refused with a warning as OutsidePicture says, and kept nowhere.
class WebTextureCache : public PersistentSingleton<WebTextureCache> {
public:
    /// Told whether no download was needed, and the texture or null.
    using OnTexture = Callback<bool, TexturePtr>;

    void GetTexture(const std::string& url, OnTexture callback) { Run(CGetTexture(url, callback)); }
    Task CGetTexture(std::string url, OnTexture callback);
    void GetSprite(const std::string& url, Callback<Picture> callback);

    /// The name of the address's file in the data folder; empty if it gets none.
    static std::string GetImageName(const std::string& url);
    /// Null when that file is missing, damaged or too large a picture (OutsidePicture).
    static TexturePtr GetLoadTexture(const std::string& name);

private:
    std::map<std::string, TexturePtr> textureCacheDict;
};

}  // namespace Zelva
