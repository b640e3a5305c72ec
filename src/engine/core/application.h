#pragma once

#include <filesystem>
#include <string>

#include "engine/core/event.h"

/// The program as the operating system sees it.
namespace engine::Application {

/// Where saves and photos live. Empty when the run keeps nothing.
const std::filesystem::path& DataFolder();
/// The system's language as a code, such as "en", "de" or "zh_TW".
const std::string& Language();

/// Asks the host to end the run after this frame.
void Quit();
bool IsQuitRequested();
/// Raised once as the engine stops, while all objects still live.
Event<>& OnQuitting();

bool HasFocus();
/// For the host. Losing the focus is what a phone calls pausing.
void SetFocus(bool focused);
Event<bool>& OnFocusChanged();

}  // namespace engine::Application
