/*
 * Creates the run's AndroidManager on first use and hands out that same component as bridge or as
 * event source.
 */
#include "services/plugin/native_manager.h"

#include "services/plugin/android_manager.h"

namespace Zelva::NativeManager {
namespace {

struct Bridge {
    Ref<AndroidManager> manager;
};

Ref<AndroidManager> Manager() {
    if (!PerRun<Bridge>().manager) Init();
    return PerRun<Bridge>().manager;
}

}  // namespace

AdvertIds& Ids() { return PerRun<AdvertIds>(); }

Ref<INativeMessageBridge> NativeBridge() { return Manager().As<INativeMessageBridge>(); }

Ref<Zelva::NativeEvent> NativeEvent() { return Manager(); }

void Init() {
    // The name matters: Plugin::SendMessage finds the receiver by it.
    const Ref<SceneObject> object = SceneObject::Create(AndroidManager::OBJECT_NAME);
    // Otherwise a scene change would destroy the component along with its waiting callbacks.
    object->SurviveSceneLoads();
    PerRun<Bridge>().manager = object->AddComponent<AndroidManager>();
}

}  // namespace Zelva::NativeManager
