#include "engine/skeleton/skeleton_animation.h"
#include "foundation/input/user_input.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {

/// Scenery with a switch, such as a lamp or a tap. It takes no second touch until the sound of the first has ended.
class DecoItemToggle : public Component {
public:
    void Describe(Fields& fields) override {
        fields("AwakeToggle", AwakeToggle)("particle", _particle);
        fields("onSoundKey", _onSoundKey)("offSoundKey", _offSoundKey);
    }

    void OnToggle() {
        if (_wait) return;
        _toggle = !_toggle;
        if (_particle) _particle->SetActive(_toggle);
        GetComponent<SkeletonAnimation>()->SetAnimation(0, _toggle ? "touch" : "idle", true);
        _wait = Run(Extension::PlayAndWait(_toggle ? _onSoundKey : _offSoundKey));
    }

    bool AwakeToggle = false;

private:
    void Awake() override { GetComponent<UserInput>()->onRelease.Add(this, &DecoItemToggle::OnRelease); }

    void Start() override {
        if (AwakeToggle) OnToggle();
    }

    void OnRelease(Ref<UserInput> userInput) {
        if (userInput->IsTapped()) OnToggle();
    }

    Ref<SceneObject> _particle;  // shown while it is on
    std::string _onSoundKey;
    std::string _offSoundKey;
    Subscription _wait;
    bool _toggle = false;
};

REGISTER_COMPONENT(DecoItemToggle);

}  // namespace Tuvani::Velvetpaw
