#pragma once

#include <memory>
#include <string>

#include "foundation/library.h"

namespace engine {
struct SceneLoading;
}

namespace Zelva {

class PrivacyPolicyPopup;

/// A scene that holds the next one back until the consent form is confirmed. It belongs after the splash.
class PrivacyPolicyScene : public Component {
public:
    /// The preference that is 1 once consent is given.
    static constexpr const char* Id = "privacy_policy_scene_player_prefabs_id";

    void Describe(Fields& fields) override;
    void OnButtonConfirm();

    Ref<PrivacyPolicyPopup> popup;
    std::string nextScene;

private:
    void Start() override;

    std::shared_ptr<SceneLoading> _asyncOperation;
};

}  // namespace Zelva
