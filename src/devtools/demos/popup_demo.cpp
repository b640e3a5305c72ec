/*
 * Opens popups from rows of buttons and logs what is done with them. The free helpers wrap the
 * popup manager and its factory, and the callbacks they make belong to the whole run, not to the
 * scene. The scene class arranges these helpers into lists of actions, which Awake binds to the
 * rows by position. In the track sample, a choice in one popup opens the next one on the same
 * track.
 */
#include "devtools/demos/demo_scene.h"
#include "services/popup/kinds/image4_button.h"
#include "services/popup/popup_manager.h"
#include "services/popup/toast.h"

namespace Zelva {
namespace {

// Shared by the chain that starts in OnClickSettingTrack0. The helpers that take a track get
// NO_TRACK for popups that stand alone.
constexpr int DEMO_TRACK = 0;

Ref<PopupManager> Popups() { return PopupManager::Instance(); }
const PopupExtension& Factory() { return Popups()->GetExtension(); }

// The line is copied into the callback, which may run long after the caller has returned.
PopupCallback Says(std::string line) {
    return {WholeRun(), [line] { Log::Info("{}", line); }};
}

void LogWhenDestroyed(Ref<PopupBase> popup, std::string line) {
    popup->onDestroyed.Add(WholeRun(), [line] { Log::Info("{}", line); });
}

Ref<PopupBase> OpenBare(EType kind, int track, bool canRewind) {
    const auto popup = Popups()->CreatePopup(kind, Says(fmt::format("OnClick{} onCreateed", kind)), track, canRewind);
    LogWhenDestroyed(popup, fmt::format("OnClick{} onDestroyed", kind));
    return popup;
}

// The star arrives counted from zero, so the third one comes as 2 and is logged as 3. The
// follow-up is called without a check, so this relies on an empty Action being callable.
void OpenStars(int track, Action then = {}) {
    Factory().CreateReviewStarOrNull("리뷰 남겨 주실꺼죠?",
                                     {WholeRun(),
                                      [then](int star) {
                                          Log::Info("start : {}", star + 1);
                                          then();
                                      }},
                                     track);
}

Ref<PopupBase> OpenReviewInput(int track, bool canRewind) {
    // Takes the popup as its argument, because the typed text is read from it at the moment of
    // sending.
    const PopupCallback send(WholeRun(), [](Ref<PopupBase> popup) {
        Log::Info("clicked button");
        Log::Info("send message : {}", popup->inputedText);
    });
    return Factory().CreateReviewInputOrNull("리뷰 남겨 써주실꺼죠?", "보내기", "내용입력", send, track, canRewind);
}

// The callbacks stand in the same order as the three labels: like, privacy, consent.
void OpenSetting(PopupCallback like, PopupCallback privacy, PopupCallback consent, int track, bool canRewind) {
    Factory().CreateSettingOrNull("좋아요", "개인정보", "동의취소", like, privacy, consent, track, canRewind);
}

}  // namespace

/// Three rows of buttons that open every kind of popup: bare, filled by the factory, and stacked on one track.
class PopupSampleScene : public DemoScene {
public:
    void Describe(Fields& fields) override {
        fields("isAutoHideTestButton", isAutoHideTestButton)("testUICanvas", testUICanvas)("adsTestSpr", adsTestSpr);
        fields("simpleTestButtons", simpleTestButtons)("extensionTestButtons", extensionTestButtons)("trackTestButtons",
                                                                                                     trackTestButtons);
    }

private:
    using Row = std::vector<std::function<void()>>;

    void Awake() override {
        Wire(simpleTestButtons, SimpleTestCallbackList());
        Wire(extensionTestButtons, ExtensionTestCallbackList());
        Wire(trackTestButtons, {OnClickSettingTrack0});
        Bind("Toast", OnClickToast);
    }

    void Update() override {
        // Asked in every frame, so no popup has to report its opening or closing. With the flag
        // off, the canvas is left as it is.
        if (isAutoHideTestButton) testUICanvas->SetActive(Popups()->ActiveCount() == 0);
    }

    // Pairs by position and stops at the shorter list: ten actions on eight buttons leave the last
    // two actions out of reach. The order of the actions must therefore follow the order of the
    // buttons in the scene.
    void Wire(const std::vector<Ref<Button>>& buttons, const Row& actions) {
        for (size_t i = 0; i < std::min(buttons.size(), actions.size()); ++i) buttons[i]->onClick.Add(this, actions[i]);
    }

    static Row SimpleTestCallbackList() {
        using enum EType;
        Row row;
        for (const EType kind : {SimpleOneButton, Exception, Advertisement, ReviewStar, ReviewInput, Kidslock, Setting,
                                 Home, Image4Button}) {
            // The kind is captured by value, as the loop variable is gone by the time of a press.
            row.push_back([kind] {
                const auto popup = OpenBare(kind, PopupBase::NO_TRACK, false);
                // The qualified name is needed because the using enum above brings in an
                // enumerator that is also called Image4Button. The cast gives nothing for the
                // other kinds, so only this one gets the handler for its index, with the popup
                // itself as the owner.
                if (const auto choice = popup.As<Zelva::Image4Button>()) {
                    choice->onClickButton = {choice, [](int index) { Log::Info("Clicked image button {}", index); }};
                }
                popup->SetExitButton(Says("Click exit button"));
            });
        }
        // Comes tenth, after the nine kinds. It names no popup, so the choice of which one goes is
        // left to the manager.
        row.push_back([] { Popups()->DestroyPopup(); });
        return row;
    }

    Row ExtensionTestCallbackList() const {
        // Copied into the actions that use it, so they do not depend on this function's locals.
        const PopupCallback clicked = Says("clicked button");
        return {
            [=] { Factory().CreateInternetExceptionOrNull("인터넷 연결 실패", "확인", clicked); },
            [=] { Factory().CreateRPCExceptionOrNull("RPC Error", "확인", clicked); },
            [=] { Factory().CreateServiceExceptionOrNull("서비스 에러", "확인", clicked); },
            [=] { Factory().CreateNotificationOrNull("공지입니다 \n첫번째 ---- \n두번째 ----", "확인", clicked); },
            [=, this] {
                // The picture is read through the scene at the press, not when the list is built,
                // which is why this action captures the scene too.
                Factory().CreateAdvertisementOrNull(adsTestSpr, "팝업에 노출될 텍스트 내용", "앱 이동", clicked);
            },
            [] { OpenStars(PopupBase::NO_TRACK); },
            [] { OpenReviewInput(PopupBase::NO_TRACK, false); },
            OnClickExtensionKidslock,
            [] {
                OpenSetting(Says("clicked button2"), Says("clicked button3"), Says("clicked button4"),
                            PopupBase::NO_TRACK, false);
            },
            [=] { Factory().CreateAppExitOrNull("앱 나갈꺼야?1", "네", clicked); },
            [=] {
                Factory().CreateHomeOrNull("앱 나갈꺼야? 정말 나갈건가요?\n<size=20>(게임이 새로 시작돼요!)</size>", "",
                                           "응", clicked);
            },
        };
    }

    static void OnClickExtensionKidslock() {
        // The handler closes the popup itself, after logging the success.
        const PopupCallback success(WholeRun(), [] {
            Log::Info("success");
            Popups()->DestroyPopup();
        });
        LogWhenDestroyed(
            Factory().CreateKidslockOrNull("부모님 확인 받으세요\n[{0} → {1} → {2}]", "노랑", "초록", "파랑", success),
            "destroy");
    }

    // Builds the chain from its far end, since each callback has to capture the one that follows.
    // In use it runs the other way: settings, then the stars after the like button, then the
    // written review once a star is chosen. The other two buttons each open a bare popup on the
    // same track.
    static void OnClickSettingTrack0() {
        const Action write(WholeRun(), [] {
            LogWhenDestroyed(OpenReviewInput(DEMO_TRACK, true), "OnClickSimpleOneButton onDestroyed");
        });
        const PopupCallback like(WholeRun(), [write] {
            Log::Info("clicked 좋아요 button");
            OpenStars(DEMO_TRACK, write);
        });
        const auto notice = [](const char* label) {
            // Keeping only the pointer is enough, as both labels are string literals, which last
            // as long as the program.
            return PopupCallback(WholeRun(), [label] {
                Log::Info("clicked {} button", label);
                OpenBare(EType::SimpleOneButton, DEMO_TRACK, true);
            });
        };
        OpenSetting(like, notice("개인정보"), notice("동의취소"), DEMO_TRACK, true);
    }

    static void OnClickToast() {
        constexpr std::array TEXTS{"투바니 여름휴가에 오신 걸 진심으로 정말로 환영합니다아~~", "리뷰 감사합니다.",
                                   "투바니 월드와 함께 라면~"};
        // Each press makes a toast of its own, which is built before it is given its text.
        const auto toast = Popups()->CreateToast();
        toast->Build();
        toast->Show(Random::Pick(TEXTS));
    }

    bool isAutoHideTestButton = false;
    Ref<SceneObject> testUICanvas;
    Picture adsTestSpr;
    std::vector<Ref<Button>> simpleTestButtons;
    std::vector<Ref<Button>> extensionTestButtons;
    std::vector<Ref<Button>> trackTestButtons;
};

REGISTER_COMPONENT(PopupSampleScene);

}  // namespace Zelva
