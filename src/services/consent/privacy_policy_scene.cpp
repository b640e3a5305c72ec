/*
 * Opens the consent form while the next scene loads behind it, held back from activating until the
 * player confirms.
 */
#include "services/consent/privacy_policy_scene.h"

#include "engine/prefs/prefs.h"
#include "engine/scene/scenes.h"
#include "services/consent/privacy_policy_popup.h"
#include "services/platform/startup_facts.h"

namespace Zelva {

REGISTER_COMPONENT(PrivacyPolicyScene);

void PrivacyPolicyScene::Describe(Fields& fields) { fields("popup", popup)("nextScene", nextScene); }

void PrivacyPolicyScene::Start() {
    const StartupFacts& facts = PerRun<StartupFacts>();
    popup->Open(facts.serviceUrl, facts.privacyUrl, {this, &PrivacyPolicyScene::OnButtonConfirm});
    _asyncOperation = Scenes::Load(nextScene);
    _asyncOperation->allowActivation = false;
}

void PrivacyPolicyScene::OnButtonConfirm() {
    if (!_asyncOperation) return;
    Prefs::SetInt(Id, 1);
    // Consent is stored before the next scene may activate. Clearing the member makes a repeated
    // confirmation return early.
    std::exchange(_asyncOperation, nullptr)->allowActivation = true;
}

}  // namespace Zelva
