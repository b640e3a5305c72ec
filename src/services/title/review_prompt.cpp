/*
 * Leads from a count of runs to a star popup, and from there to the store, a written review or a
 * toast that asks for patience. AskIfDue opens the star popup on chosen runs, and
 * ShowReviewStarPopup can also be called directly; both ways end in OnRated, which branches on the
 * stars. The preferences carry the sent flag, the run count and the time of the last accepted
 * review between runs.
 */
#include "services/title/review_prompt.h"

#include "services/localize/translated.h"
#include "services/popup/popup_manager.h"
#include "services/popup/toast.h"
#include "services/server/server_manager.h"
#include "services/title/stored_time.h"

namespace Zelva::ReviewPrompt {
namespace {

constexpr const char* REVIEW_SENT_KEY = "review_sent";
constexpr const char* REVIEW_COUNT_KEY = "review_count";
constexpr const char* REVIEW_TIME_KEY = "review_time";
constexpr int REVIEW_INTERVAL_SEC = 3600;
constexpr int ASK_EVERY_RUNS = 3;
constexpr int LAST_RUN_TO_ASK = 15;
constexpr int MOST_STARS_OF_A_COMPLAINT = 3;

struct ThisRun {
    bool _sReviewChecked = false;
};

StoredTime<std::chrono::seconds> LastSend() { return StoredTime<std::chrono::seconds>(REVIEW_TIME_KEY); }

std::int64_t GetPassedTimeSecFromLastSend() { return LastSend().Passed(); }

void ShowToast(const std::string& key) {
    const Ref<Toast> toast = PopupManager::Instance()->CreateToast();
    toast->Build();
    toast->Show(Translated(key));
}

// No answer and an unsuccessful one are treated alike: neither the flag nor the time is written,
// so a failure does not start the interval.
void OnReviewAnswered(const std::optional<Server::ReviewResponse>& answer) {
    if (answer) Log::Info("{} {}", answer->success, answer->data);
    if (!answer || !answer->Succeeded()) return ShowToast("review_error");
    ShowToast("thank_review");
    Prefs::SetInt(REVIEW_SENT_KEY, 1);
    LastSend().SetToNow();
}

void ShowWrittenReview(int stars, Action onSend) {
    const auto onAnswer = [onSend](const std::optional<Server::ReviewResponse>& answer) {
        OnReviewAnswered(answer);
        onSend();
    };
    const auto send = [stars, onAnswer](Ref<PopupBase> popup) {
        const std::string text = popup->inputedText;
        PopupManager::Instance()->DestroyPopup();  // first, as the answer may come at once
        // Empty text sends nothing, and `onSend` does not run for it.
        if (!text.empty()) ServerManager::Instance()->ReviewRequest(stars, text, {WholeRun(), onAnswer});
    };
    PopupManager::Instance()->GetExtension().CreateReviewInputOrNull(Translated("get_view"), Translated("send"),
                                                                     Translated("write"), {WholeRun(), send}, TRACK);
}

// Index 3 of the popup arrives as 4 stars and goes to the store. Up to 3 stars lead to a written
// review, unless the last one was accepted less than 3600 seconds ago.
void OnRated(int stars, Action onSend) {
    if (stars > MOST_STARS_OF_A_COMPLAINT) {
        Prefs::SetInt(REVIEW_SENT_KEY, 1);
        Device::OpenUrl(ServerManager::Instance()->InitData().init.store_link);
    } else if (GetPassedTimeSecFromLastSend() >= REVIEW_INTERVAL_SEC) {
        return ShowWrittenReview(stars, onSend);
    } else {
        ShowToast("review_interval");
    }
    PopupManager::Instance()->DestroyPopup();
}

}  // namespace

void AskIfDue() {
    if (Prefs::GetInt(REVIEW_SENT_KEY) == 1 || ServerManager::Instance()->isUseLocalData) return;
    // The first call to get here uses up the run. The test for local data comes earlier, so an
    // offline call leaves the run uncounted.
    if (std::exchange(PerRun<ThisRun>()._sReviewChecked, true)) return;
    const int run = Prefs::GetInt(REVIEW_COUNT_KEY, 1);
    if (run <= LAST_RUN_TO_ASK && run % ASK_EVERY_RUNS == 0) ShowReviewStarPopup();
    Prefs::SetInt(REVIEW_COUNT_KEY, run + 1);
}

void ShowReviewStarPopup(Action onSend) {
    PopupManager::Instance()->GetExtension().CreateReviewStarOrNull(
        Translated("app_score"), {WholeRun(), [onSend](int index) { OnRated(index + 1, onSend); }}, TRACK);
}

}  // namespace Zelva::ReviewPrompt
