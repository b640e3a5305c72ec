#pragma once

#include "data/define.h"
#include "hud/base/i_visible_item.h"
#include "hud/base/ui_user_input.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Tuvani::Velvetpaw {

/// The timer over an egg. A tap offers to shorten the wait.
class UIInputCatEggSlider : public UIUserInput, public IVisibleItem {
public:
    void Describe(Fields& fields) override;

    /// Runs until the egg is ready; then calls back and returns to the pool. It stays in view over where it stands.
    void Init(CAT_TYPE catType, Action oncompleted);
    /// One still reading: of now, or with `bonus`, of what an advert would leave.
    void OnPopupTime(CAT_TYPE catType, bool bonus);
    void BalloonIdle();

    void Release() override;
    void Show(const std::string& soundkey, Action oncomplted) override {}
    void Hide(const std::string& soundkey, Action oncomplted) override {}
    void Close(const std::string& soundkey, Action oncomplted) override;

    bool EndTime = false;

private:
    Task ITimerstart();
    /// False when no time is left.
    bool ShowTimeLeft(std::chrono::seconds ahead = {});

    Ref<Image> _bg;
    Ref<Image> _fill;
    Ref<Text> _timeText;
    CAT_TYPE _catType = CAT_TYPE::none;
    Action _endTimeCallback;
    Subscription _inView;
};

}  // namespace Tuvani::Velvetpaw
