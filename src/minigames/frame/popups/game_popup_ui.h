#pragma once

#include "hud/base/popup_ui_base.h"

namespace engine {
class SkeletonPlayer;
class Text;
}  // namespace engine

namespace Tuvani::Velvetpaw {

/// The base of the popups that end a mini game. Each shows the cat that played.
class GamePopupUI : public PopupUIBase {
public:
    void Describe(Fields& fields) override;
    virtual void Init() = 0;

    using PopupUIBase::Close;
    /// Hides it, calls back, and returns it to the pool.
    virtual void Close(const std::string& soundKey, Action oncompleted);

protected:
    void SetupCat(std::string_view animation);

private:
    Ref<SkeletonPlayer> _catSkeleton;
};

/// A popup that also shows the score and the coins of the play.
class GameScorePopupUI : public GamePopupUI {
public:
    void Describe(Fields& fields) override;

protected:
    enum class Outcome { Failed, Won };
    void ShowScore(Outcome outcome);

private:
    Ref<Image> _itemImage;
    Ref<Text> _itemText;
    Ref<Text> _goldText;
};

}  // namespace Tuvani::Velvetpaw
