/*
 * Keeps the steps that places advertising other apps share: telling the game apart by its
 * identifier, building a card, and reporting a tap. Visit asks the native bridge for the store
 * page first, then records the tap with analytics and with the server.
 */
#include "services/more_apps/promoted_app.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/analytics/firebase_manager.h"
#include "services/platform/app_info.h"
#include "services/plugin/native_manager.h"
#include "services/server/web_texture_cache.h"

namespace Zelva::PromotedApp {

bool IsThisApp(const std::string& packageName) { return packageName == AppInfo::Identifier(); }

void Visit(const std::string& packageName, const std::string& analyticsEntry, AdPlace place) {
    NativeManager::NativeBridge()->MoreApp(packageName);
    FirebaseManager::Instance()->GameEntry(analyticsEntry);
    ServerManager::Instance()->LogClickRequest(place, packageName);
}

Ref<SceneObject> CreateCard(Ref<SceneObject> prefab, const std::string& packageName, const std::string& imgUrl,
                            const std::string& caption, Action onClick) {
    // The copy goes under the template's own parent and is switched on explicitly, so the template
    // itself may stay hidden.
    const Ref<SceneObject> card = Instantiate(prefab, prefab->Parent());
    card->SetName(packageName);
    card->SetActive(true);
    card->GetComponent<Button>()->onClick.Add(onClick);
    card->GetComponentInChildren<Text>()->text = caption;

    const Ref<Image> image = card->Find("Picture")->GetComponent<Image>();
    // The picture is set by the callback when the cache delivers it. Nothing here waits for that.
    WebTextureCache::Instance()->GetSprite(imgUrl, {image, [image](Picture sprite) { image->picture = sprite; }});
    return card;
}

}  // namespace Zelva::PromotedApp
