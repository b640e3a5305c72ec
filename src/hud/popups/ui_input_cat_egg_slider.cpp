/*
 * Shows how long an egg still needs, either as a live timer or as one still reading. Init starts
 * three things side by side: the idle tweens, the countdown task and a subscription that keeps the
 * balloon in view. ShowTimeLeft works out each reading afresh from the clock and the time of
 * laying, so no count is stored. Release stops all three before the item returns to the pool.
 */
#include "hud/popups/ui_input_cat_egg_slider.h"

#include "data/game_data.h"
#include "data/user_control.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/common/numbers.h"
#include "hud/base/within_view.h"
#include "hud/popups/popup_button.h"
#include "hud/ui_manager.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float SCALE_IN_THE_WORLD = 0.6f;
constexpr float REFRESH_SECONDS = 0.1f;
constexpr std::chrono::minutes TIME_AN_ADVERT{20};

}  // namespace

REGISTER_COMPONENT(UIInputCatEggSlider);

void UIInputCatEggSlider::Describe(Fields& fields) {
    UIUserInput::Describe(fields);
    fields("bg", _bg)("fill", _fill)("timeText", _timeText);
}

void UIInputCatEggSlider::Init(CAT_TYPE catType, Action oncompleted) {
    _catType = catType;
    _endTimeCallback = oncompleted;
    EndTime = false;
    _bg->Object()->SetLocalScale(SCALE_IN_THE_WORLD);
    ListenForTap(this, {this, [this] { UIManager::Instance()->ShowEggTimePopupUI(_catType); }});
    BalloonIdle();
    ShowTimeLeft();
    Run(ITimerstart());
    // The position is captured once, so the slider must be placed before Init. Shifting from this
    // fixed point, not from the last shifted one, keeps corrections from adding up and lets the
    // timer return to its egg.
    _inView = Stream::EveryLateUpdate(this, [this, egg = Object()->Position()] {
        const Vec2 at = egg + ShiftIntoView(*GetComponent<RectTransform>(), egg);
        if (at != Object()->Position()) Object()->SetPosition(at);
    });
}

void UIInputCatEggSlider::BalloonIdle() {
    const Ref<SceneObject> balloon = _bg->Object();
    Tween::Kill(balloon);
    // Relative, so from Init's scale of 0.6 it swings between 0.6 and 0.65. Init sets the scale
    // first.
    Tween::Scale(balloon, 0.05f, 0.5f).SetRelative().SetLoops(-1, LoopType::Yoyo);
    _bg->GetRectTransform()->SetAnchoredY(0);
    Tween::AnchoredMoveY(balloon, 15, 4).SetLoops(-1, LoopType::Yoyo);
}

Task UIInputCatEggSlider::ITimerstart() {
    do {
        // Waits first, as Init has already drawn a reading.
        co_await Seconds(REFRESH_SECONDS);
    } while (ShowTimeLeft());
    EndTime = true;
    Extension::Play("contents_timer_disappear");
    _endTimeCallback();
    // Comes last, since it calls Release, which stops this very task.
    UIManager::Instance()->RemoveItem(this);
}

bool UIInputCatEggSlider::ShowTimeLeft(std::chrono::seconds ahead) {
    const std::chrono::duration<double> whole(GameData::Instance()->GetDBCatData(_catType).openTime);
    const DateTime laid = UserControl::UserData().userCatData.LaidAt(_catType);
    // With an openTime of 3600 s, an egg laid 600 s ago and 1200 s ahead, 3600 - (600 + 1200)
    // leaves 1800 s, and the fill is 0.5.
    const std::chrono::duration<double> left = whole - (DateTime::UtcNow() + ahead - laid);
    const bool isRunning = left.count() > 0;
    // The clamp keeps the fill at 0 if the clock stands before the time of laying.
    _fill->fillAmount = isRunning ? Clamp01(1 - left / whole) : 1;
    _timeText->text = DCommon::ToStringShotTime(left);
    return isRunning;
}

void UIInputCatEggSlider::OnPopupTime(CAT_TYPE catType, bool bonus) {
    _catType = catType;
    _bg->Object()->SetLocalScale(1);
    ShowTimeLeft(bonus ? TIME_AN_ADVERT : std::chrono::minutes());
}

void UIInputCatEggSlider::Release() {
    _inView.Dispose();
    // The idle tweens loop without end and would go on moving a pooled balloon.
    Tween::Kill(_bg->Object());
    Tween::Kill(Object());
    StopAllSteps();
    UIUserInput::Release();
}

void UIInputCatEggSlider::Close(const std::string&, Action) {
    // Leaves the object at scale 0; ListenForTap sets it back to 1 in the next Init. If the
    // countdown ends first, Release kills this tween.
    Tween::Scale(Object(), 0, 0.5f).SetEase(Ease::InBack).OnComplete(this, [this] {
        UIManager::Instance()->RemoveItem(this);
    });
}

}  // namespace Tuvani::Velvetpaw
