#pragma once

#include "hud/base/popup_ui_base.h"

namespace Zelva {
class DCustomUIButton;
}

namespace Tuvani::Velvetpaw {

class AttendancyPopupUI;

/// One day of the week of gifts.
class AttendancyPopupUIItem : public Component {
public:
    void Describe(Fields& fields) override;

    /// As it looked before today's claim.
    void Init(int index);
    /// As it looks now.
    void Show(int index);
    /// Ticks the day off, and hands its gift to the popup.
    void Open();

    int Index = 0;

private:
    void OnLock();
    void ShowClaimed(bool claimed);

    Ref<AttendancyPopupUI> _attendancyPopupUI;
    Ref<Image> _icon;
    Ref<Image> _blind;
    Ref<Image> _check;
};

/// The week of daily gifts.
class AttendancyPopupUI : public PopupUIBase {
public:
    void Describe(Fields& fields) override;

    /// Hands over the gift that has just been claimed, and closes by itself.
    void Init();
    /// Only shows the week, until its button closes it.
    void Show();
    using PopupUIBase::Show;
    void Close();
    using PopupUIBase::Close;
    /// Flies a copy of a day's gift out of the panel, and on to where it belongs.
    void FocusItem(Ref<Image> target);

private:
    enum Particle { BACKGROUND, GIFT_RAYS, GIFT_BURST };

    void Reset();
    Task Present(Ref<Image> target);
    Task SprayCoins();
    Task FlyToDressRoom();

    std::vector<Ref<AttendancyPopupUIItem>> _items;
    Ref<Image> _focusImg;
    std::array<Ref<SceneObject>, 3> _particles;
    Ref<Image> _dim2;
    Ref<DCustomUIButton> _closeUIButton;
    int _rewardIndex = 0;
};

}  // namespace Tuvani::Velvetpaw
