/*
 * Builds the overlays from templates and keeps them alive across scene loads. A timed card runs
 * its own task, which fades the picture, calls back and then destroys the card. A text panel is
 * filled once from the page data, by address and language, and stays until its close button
 * completes.
 */
#include "host/stand_ins/overlays.h"

#include "engine/resources/resources.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/buttons/custom_ui_button.h"
#include "services/localize/localize_resource_manager.h"
#include "services/platform/device.h"

namespace host {
namespace {

using namespace engine;

constexpr float FADE_SECONDS = 0.2f;

struct Page {
    void Describe(Fields& fields) { fields("title", title)("body", body); }

    std::string title;
    std::string body;
};
/// By address, then by the name of the language's pack.
using Pages = std::map<std::string, std::map<std::string, Page>>;

template <class T>
Ref<T> Open(const std::string& templateName) {
    const Ref<SceneObject> overlay = Instantiate(Resources::Template(templateName));
    overlay->SurviveSceneLoads();
    return overlay->GetComponent<T>();
}

}  // namespace

REGISTER_COMPONENT(TimedCard);
REGISTER_COMPONENT(TextPanel);

void TimedCard::Show(const std::string& templateName, Action onEnded) {
    const Ref<TimedCard> card = Open<TimedCard>(templateName);
    card->Run(card->Play(std::move(onEnded)));
}

void TimedCard::Describe(Fields& fields) { fields("seconds", _seconds)("progress", _progress); }

Task TimedCard::Play(Action onEnded) {
    const double start = Time::Real();
    // Progress is measured from the start time, not summed over frames, so slow frames do not
    // lengthen the card. With _seconds at 0 the body never runs, which avoids dividing by zero,
    // and the callback comes at once.
    for (float shown = 0; shown < _seconds; shown = static_cast<float>(Time::Real() - start)) {
        // The nearer end of the showing sets the fade. For a card of 3 seconds, 0.1 s after the
        // start and 0.1 s before the end both give 0.1 / 0.2 = 0.5; in between the value is capped
        // at 1.
        GetComponent<CanvasGroup>()->alpha = std::min(std::min(shown, _seconds - shown) / FADE_SECONDS, 1.0f);
        if (_progress) _progress->fillAmount = shown / _seconds;
        co_await NextFrame();
    }
    onEnded();
    Destroy(Object());
}

Ref<SceneObject> TextPanel::Show(const std::string& url) {
    // Without the data every address counts as unknown, and the caller gets an empty reference.
    const Pages pages = Resources::Data<Pages>("Host/pages").value_or(Pages());
    const auto page = pages.find(url);
    if (page == pages.end()) return {};
    using Zelva::LocalizeResourceManager;
    const auto& translations = page->second;
    auto translation =
        translations.find(LocalizeResourceManager::GetAssetBundleNameByLanguage(Zelva::Device::Language()));
    // Falls back to the default language's text; if that is absent too, nothing is opened.
    if (translation == translations.end()) translation = translations.find(LocalizeResourceManager::DEFAULT_LANGAUGE);
    if (translation == translations.end()) return {};
    const Ref<TextPanel> panel = Open<TextPanel>("Host/TextPanel");
    for (const Ref<Text>& text : {panel->_title, panel->_body}) LocalizeResourceManager::Instance()->AdaptFont(*text);
    panel->_title->text = translation->second.title;
    panel->_body->text = translation->second.body;
    return panel->Object();
}

void TextPanel::Describe(Fields& fields) { fields("title", _title)("body", _body)("close", _close); }

void TextPanel::Start() {
    _close->onComplete.Add(this, [this] { Destroy(Object()); });
}

}  // namespace host
