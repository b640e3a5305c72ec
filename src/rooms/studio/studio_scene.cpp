/*
 * Starts the room's analytics, music and content when it loads and releases the content when it
 * unloads; the playtime measurement runs on until the component is destroyed.
 */
#include "rooms/studio/studio_scene.h"

#include "rooms/studio/studio_content.h"
#include "services/analytics/firebase_manager.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr const char* ANALYTICS_NAME = "camera";

}  // namespace

REGISTER_COMPONENT(StudioScene);

void StudioScene::Describe(Fields& fields) {
    DContentBase::Describe(fields);
    fields("studioContent", _studioContent);
}

Task StudioScene::Load() {
    FirebaseManager::Instance()->SessionStart(ANALYTICS_NAME);
    FirebaseManager::Instance()->ContentsPlaytimeStart(ANALYTICS_NAME);
    Extension::Play("bgm_studio");
    _studioContent->Init();
    _screenEffectType = DSceneLoadManager::ScreenEffectType::Heart;
    co_await EndOfFrame();
}

Task StudioScene::UnLoad() {
    _studioContent->Release();
    co_await EndOfFrame();
}

void StudioScene::OnDestroy() {
    // Instance() is called only after Exist(), since the manager may already be gone when this
    // scene is destroyed.
    if (FirebaseManager::Exist()) FirebaseManager::Instance()->ContentsPlaytimeEnd();
}

}  // namespace Tuvani::Velvetpaw
