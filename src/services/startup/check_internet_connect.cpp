/*
 * Asks the configured addresses one after another when the component starts, and stops at the
 * first that answers. Success raises the event that lets start-up go on; otherwise a popup is
 * shown whose button quits.
 */
#include "services/startup/check_internet_connect.h"

#include "engine/core/application.h"
#include "engine/http/http.h"
#include "engine/settings/settings.h"
#include "services/localize/translated.h"
#include "services/popup/popup_manager.h"

namespace Zelva {
namespace {

constexpr float PROBE_TIMEOUT = 5;

}  // namespace

REGISTER_COMPONENT(CheckInternetConnect);

Task CheckInternetConnect::Check() {
    const std::vector<std::string> addresses = Settings::GetStrings(PROBE_ADDRESSES);
    bool isConnected = addresses.empty();
    for (const std::string& address : addresses) {
        const HttpResponse answer = co_await Http::Fetch(HttpRequest::Head(address, PROBE_TIMEOUT));
        // Each probe overwrites the result, so after the loop it is that of the last address
        // asked. If the first fails and the second answers, a third is not asked.
        isConnected = answer.Succeeded();
        if (!isConnected) continue;
        Log::Info("인터넷 연결 확인");
        break;
    }
    isConnected ? onInternetConnectChecked.Invoke() : ShowNoConnection();
}

void CheckInternetConnect::ShowNoConnection() {
    PopupManager::Instance()
        ->GetExtension()
        .CreateInternetExceptionOrNull(DefaultString("internet_error"), DefaultString("confirm"),
                                       {WholeRun(), Application::Quit})
        ->SetActiveExitButton(false);
}

}  // namespace Zelva
