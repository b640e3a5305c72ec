/*
 * Fills a text and hands a clicked link to the native web view.
 */
#include "services/plugin/text_hyper_link.h"

#include "engine/ui/text.h"
#include "services/plugin/native_manager.h"

namespace Zelva {

REGISTER_COMPONENT(TextHyperLink);

void TextHyperLink::SetMessage(const std::string& message) {
    GetComponent<Text>()->text = message;
    Layout::Rebuild(Object());
}

void TextHyperLink::OnPointerClick(const PointerEventData& event) {
    // A click beside the links finds no link, and does nothing.
    if (const auto link = GetComponent<Text>()->LinkAt(event.position))
        NativeManager::NativeBridge()->OpenWebView(*link);
}

}  // namespace Zelva
