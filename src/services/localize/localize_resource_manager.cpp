/*
 * Picks a pack by the device's language, loads it and answers lookups from it. LoadBundleProcess
 * reads a shipped pack in development builds; otherwise it clears away the previous pack if need
 * be and goes through the downloader, with the shipped English pack as fallback. The pack held
 * here is shared by the picture, clip and text asset getters, which answer empty without it.
 * Strings come from a separate dictionary, which LoadTextDataFromBundle has to fill once a pack is
 * there.
 */
#include "services/localize/localize_resource_manager.h"

#include "engine/prefs/prefs.h"
#include "engine/resources/resources.h"
#include "engine/ui/text.h"
#include "foundation/xml/xml_manager.h"
#include "services/localize/asset_bundle_downloader.h"
#include "services/localize/default_text.h"
#include "services/sound/sound_source_data.h"

namespace Zelva {
namespace {

using enum SystemLanguage;

constexpr const char* ARABIC_PACK = "arabic";

struct Pack {
    const char* name;
    bool needsReplacementFonts;
};

// Languages may share a pack, as the two Chinese entries do. Korean has a pack of its own but
// keeps the original fonts.
const std::map<SystemLanguage, Pack> PACKS{
    {Arabic, {ARABIC_PACK, true}},  {Chinese, {"chinese", true}},       {ChineseSimplified, {"chinese", true}},
    {French, {"french", true}},     {German, {"german", true}},         {Indonesian, {"indonesian", true}},
    {Japanese, {"japanese", true}}, {Korean, {"korean", false}},        {Portuguese, {"portuguese", true}},
    {Spanish, {"spanish", true}},   {Vietnamese, {"vietnamese", true}},
};

// A language without an entry gets the English pack and keeps its fonts. The result is a copy,
// since the fallback is a temporary that a reference would outlive.
Pack PackOf(SystemLanguage language) {
    const auto pack = PACKS.find(language);
    return pack == PACKS.end() ? Pack{LocalizeResourceManager::DEFAULT_LANGAUGE, false} : pack->second;
}

/// Tables write a line break as a backslash and an n.
std::string TextOf(const std::map<std::string, std::string>& table, const std::string& key) {
    const auto entry = table.find(key);
    if (entry == table.end()) return {};
    std::string text = entry->second;
    // The search goes on from the place just replaced. A line break holds no backslash, so it
    // cannot match again and the loop moves forward: the four characters a, backslash, n, b become
    // three.
    for (size_t at = text.find("\\n"); at != text.npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
    return text;
}

}  // namespace

REGISTER_COMPONENT(LocalizeResourceManager);

// Puts the downloader on this same object, which is where BundleDownloader() looks for it.
void LocalizeResourceManager::AddRequired() { Object()->GetOrAddComponent<AssetBundleDownloader>(); }

void LocalizeResourceManager::Awake() {
    Object()->SurviveSceneLoads();
    // The lookup reads the pack at the time of the call, so it can be handed over before one is
    // loaded; until then it gives an empty clip.
    SoundSourceData::SetLanguagePack(this, [this](const std::string& name) { return GetAudioClipByName(name); });
}

Ref<AssetBundleDownloader> LocalizeResourceManager::BundleDownloader() const {
    return GetComponent<AssetBundleDownloader>();
}

std::string LocalizeResourceManager::GetAssetBundleNameByLanguage(SystemLanguage language) {
    return PackOf(language).name;
}

std::string LocalizeResourceManager::GetPrevBundleName() const { return Prefs::GetString(ASSET_BUNDLE_KEY); }

void LocalizeResourceManager::SaveBundleName(const std::string& bundleName) {
    Prefs::SetString(ASSET_BUNDLE_KEY, bundleName);
}

// Compares the wanted pack with the name saved in the preferences, so that a change of device
// language can remove the old pack before the new one is fetched.
void LocalizeResourceManager::LoadBundleProcess(Callback<float> onProgress, Result onResult) {
    const std::string wanted = GetAssetBundleNameByLanguage(Device::Language());
    Log::Debug("#: Device Language : <b>{0}</b> => Download Bundle : <b>{1}</b>", Device::Language(), wanted);
    Log::Debug("#: isDebugBuild : <b>{0}</b>", Device::IsDevelopmentBuild());
    // Development builds need no delivery: the pack is read from the app itself and the result
    // given at once.
    if (Device::IsDevelopmentBuild()) {
        isUseArabic = wanted == ARABIC_PACK;
        return onResult(LoadPackaged(wanted), bundleRequestError());
    }

    Log::Debug("Load Assetbundle Android");
    const std::string previous = GetPrevBundleName();
    // Nothing has to be removed when the language is unchanged or the earlier pack is not on the
    // device.
    if (previous == wanted || !BundleDownloader()->IsDownloaded(previous))
        return Download(wanted, onProgress, onResult);
    const auto onRemoved = [=, this](bool removed) {
        // The new name is recorded only once the old pack is gone. If removal fails, the old name
        // stays on record at this step, and the download goes ahead all the same.
        if (removed) SaveBundleName(wanted);
        Download(wanted, onProgress, onResult);
    };
    BundleDownloader()->RemoveAssetBundle(previous, {this, onRemoved});
}

void LocalizeResourceManager::Download(const std::string& bundleName, Callback<float> onProgress, Result onResult) {
    const auto onLoaded = [=, this](const std::optional<AssetBundle>& bundle, const bundleRequestError& error) {
        _assetBundle = bundle;
        if (bundle) {
            isUseArabic = bundleName == ARABIC_PACK;
        } else {
            // Replaces the missing pack with the shipped English one, which also records "english"
            // as the saved name if it loads.
            LoadStreamingAssetDefault();
        }
        // After a fallback the flag is true while the error still tells why the download failed,
        // so success has to be judged by the flag. It is false only if the English pack could not
        // be loaded either.
        onResult(HasAssetBundle(), error);
    };
    BundleDownloader()->LoadAssetBundle(bundleName, onProgress, {this, onLoaded});
}

bool LocalizeResourceManager::LoadPackaged(const std::string& bundleName) {
    Log::Debug("Load Assetbundle StreamingAssets");
    // Whatever pack was held is given up here, even if the new one fails to load; the saved name
    // changes only on success.
    _assetBundle = AssetBundle::LoadShipped(bundleName);
    if (_assetBundle) SaveBundleName(bundleName);
    return HasAssetBundle();
}

void LocalizeResourceManager::LoadTextDataFromBundle(const std::string& stringDataName) {
    if (_init || !_assetBundle) return;
    // Set before the table is looked for, so a pack that lacks the table uses up the one attempt
    // too. A call made without a pack does not.
    _init = true;
    const std::optional<std::string> table = GetTextAssetByName(stringDataName);
    if (!table) return Log::Error("Can not found TextAsset : {}", stringDataName);
    XmlManager::ReadXmlToDicString(*table, _stringDataDict);
}

std::string LocalizeResourceManager::GetStringByKey(const std::string& key) const {
    return TextOf(_stringDataDict, key);
}

// The fallback to English goes by language, not by key: if the device's language has an entry that
// lacks the key, the result is empty. The entry points into the local texts, which must therefore
// live until the text has been copied out.
std::string LocalizeResourceManager::GetDefaultStringByKey(const std::string& key) const {
    const DefaultText texts = Resources::Data<DefaultText>("default_localize_text").value_or(DefaultText());
    const DefaultText::LocalData* entry = texts.Find(Device::Language());
    if (!entry) entry = texts.Find(English);
    return entry ? TextOf(entry->dataList, key) : "";
}

Picture LocalizeResourceManager::GetSpriteByName(const std::string& imgName) const {
    const TexturePtr texture = GetTextureByName(imgName);
    return texture ? Picture::FromTexture(texture) : Picture();
}

TexturePtr LocalizeResourceManager::GetTextureByName(const std::string& imgName) const {
    return _assetBundle ? _assetBundle->LoadPicture(imgName).ToTexture() : nullptr;
}

AudioClip LocalizeResourceManager::GetAudioClipByName(const std::string& fileName) const {
    return _assetBundle ? _assetBundle->LoadClip(fileName) : AudioClip();
}

std::optional<std::string> LocalizeResourceManager::GetTextAssetByName(const std::string& fileName) const {
    return _assetBundle ? _assetBundle->LoadText(fileName) : std::nullopt;
}

// Goes by the device's language and not by the pack held, so a French device that fell back to the
// English pack still answers true.
bool LocalizeResourceManager::GetTextFontChange() const { return PackOf(Device::Language()).needsReplacementFonts; }

std::optional<std::string> LocalizeResourceManager::SetTextFont(const std::string& fontName) const {
    // Keeps a second pass harmless: AdaptFont then leaves the font as it is.
    if (fontName.find("NotoSans") != fontName.npos) return std::nullopt;
    // Just these three names turn bold. Any other font, known or not, becomes the regular one.
    const bool isBold = fontName == "tuvaniBold" || fontName == "tuvaniBlack" || fontName == DEFAULT_FONT;
    return isBold ? "NotoSans-Bold" : "NotoSans-Regular";
}

void LocalizeResourceManager::AdaptFont(Text& text) const {
    if (GetTextFontChange()) text.font = SetTextFont(text.font).value_or(text.font);
}

}  // namespace Zelva
