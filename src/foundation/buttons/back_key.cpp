/*
 * Keeps one list of buttons for all BackKey components, in the order in which they were enabled,
 * and lets the last one answer the release of Escape.
 */
#include "foundation/buttons/back_key.h"

#include "engine/input/input.h"
#include "foundation/buttons/custom_ui_button.h"

namespace Zelva {
namespace {

struct BackKeys {
    std::vector<Ref<CustomUIButton>> buttons;
    int64_t answeredInFrame = -1;  // a button that removes itself must not pass the same release on to the next
};

}  // namespace

REGISTER_COMPONENT(BackKey);

void BackKey::AddBackKey() {
    _backButton = GetComponent<CustomUIButton>();
    if (_backButton) PerRun<BackKeys>().buttons.push_back(_backButton);
}

void BackKey::RemoveBackKey() {
    auto& buttons = PerRun<BackKeys>().buttons;
    // A button that was never added is not found, so removing it changes nothing.
    if (const auto place = std::ranges::find(buttons, _backButton); place != buttons.end()) buttons.erase(place);
}

void BackKey::Update() {
    BackKeys& keys = PerRun<BackKeys>();
    if (!Input::GetKeyUp(Key::Escape) || keys.buttons.empty() || keys.buttons.back() != _backButton) return;
    // Marks the frame before completing. If the last button disables itself in OnComplete, the one
    // beneath becomes last and may be updated in the same frame; it then finds the frame marked
    // and stays quiet.
    if (std::exchange(keys.answeredInFrame, Time::Frame()) != Time::Frame()) _backButton->OnComplete();
}

}  // namespace Zelva
