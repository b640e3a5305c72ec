#pragma once

#include <map>
#include <optional>
#include <string>

#include "foundation/singleton/singleton.h"
#include "services/localize/bundle_request_error.h"
#include "services/platform/device.h"

namespace engine {
class Text;
}

namespace Zelva {

class AssetBundleDownloader;

/// Loads the pack of the device's language, and answers texts, pictures and clips from it.
/// Arabic comes in reading order: the text layout joins and turns it, line by line, whenever it is shown.
class LocalizeResourceManager : public PersistentSingleton<LocalizeResourceManager> {
public:
    static constexpr const char* ASSET_BUNDLE_KEY = "asset_bundle_key";
    static constexpr const char* DEFAULT_LANGAUGE = "english";
    /// The game's own string table, which every pack has.
    static constexpr const char* GAME_TEXTS = "tuvani_text";

    using Result = Callback<bool, const bundleRequestError&>;

    static std::string GetAssetBundleNameByLanguage(SystemLanguage language);

    /// When the wanted pack cannot be delivered, the English one takes its place and the result is still a success.
    void LoadBundleProcess(Callback<float> onProgress, Result onResult);
    bool LoadStreamingAssetDefault() { return LoadPackaged(DEFAULT_LANGAUGE); }
    bool HasAssetBundle() const { return _assetBundle.has_value(); }
    /// Only the first call with a pack loaded counts.
    void LoadTextDataFromBundle(const std::string& stringDataName);

    /// Both give the empty text for an unknown key. Default texts need no pack.
    std::string GetStringByKey(const std::string& key) const;
    std::string GetDefaultStringByKey(const std::string& key) const;

    /// All are empty when the pack lacks the asset, or none is loaded.
    Picture GetSpriteByName(const std::string& imgName) const;
    TexturePtr GetTextureByName(const std::string& imgName) const;
    AudioClip GetAudioClipByName(const std::string& fileName) const;
    std::optional<std::string> GetTextAssetByName(const std::string& fileName) const;

    /// Whether the device's language needs the replacement fonts.
    bool GetTextFontChange() const;
    /// The font that replaces one of that name; nothing for a replacement font itself.
    std::optional<std::string> SetTextFont(const std::string& fontName) const;
    /// Gives a text its replacement font, if the language needs one.
    void AdaptFont(Text& text) const;

    std::string GetPrevBundleName() const;
    void SaveBundleName(const std::string& bundleName);
    Ref<AssetBundleDownloader> BundleDownloader() const;

    bool isUseArabic = false;

private:
    void AddRequired() override;
    void Awake() override;

    bool LoadPackaged(const std::string& bundleName);
    void Download(const std::string& bundleName, Callback<float> onProgress, Result onResult);

    std::optional<AssetBundle> _assetBundle;
    std::map<std::string, std::string> _stringDataDict;
    bool _init = false;
};

}  // namespace Zelva
