/*
 * Fills texts and pictures from the language pack once, on waking. The pack and its string table
 * must be loaded before such an object wakes, as nothing here refreshes it later.
 */
#include "services/localize/localize_setup.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/localize/localize_resource_manager.h"

namespace Zelva {

REGISTER_COMPONENT(LocalizeSetupText);
REGISTER_COMPONENT(LocalizeSetupSprite);

void LocalizeSetupText::Awake() {
    const Ref<Text> label = GetComponent<Text>();
    if (!label) return;
    LocalizeResourceManager::Instance()->AdaptFont(*label);
    label->text = LocalizeResourceManager::Instance()->GetStringByKey(key);
}

void LocalizeSetupSprite::Awake() {
    // Without a match this is an empty picture, and it still replaces the one the component had.
    const Picture picture = LocalizeResourceManager::Instance()->GetSpriteByName(imgName);
    if (const Ref<Sprite> sprite = GetComponent<Sprite>()) sprite->picture = picture;
    if (const Ref<Image> image = GetComponent<Image>()) image->picture = picture;
}

}  // namespace Zelva
