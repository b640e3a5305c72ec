#include "engine/scene/scenes.h"
#include "services/analytics/firebase_manager.h"
#include "services/plugin/native_manager.h"

namespace Zelva {

/// The first scene: it starts the analytics, has the plug-in play the maker's video, and then moves on.
class LogoScene : public Component {
public:
    void Describe(Fields& fields) override { fields("nextScene", _nextScene); }

private:
    void OnEnable() override {
        _plugin = NativeManager::NativeEvent();
        _plugin->AddIntroVideoListener({this, [this] { Scenes::Load(_nextScene); }});
    }

    void OnDisable() override {
        if (_plugin) _plugin->RemoveIntroVideoListener(this);
    }

    void Start() override {
        FirebaseManager::Instance()->Init();
        FirebaseManager::Instance()->GameEntry("zelva_logo");
        NativeManager::NativeBridge()->ShowIntroVideo();
    }

    std::string _nextScene;
    Ref<NativeEvent> _plugin;
};

REGISTER_COMPONENT(LogoScene);

}  // namespace Zelva
