#pragma once

#include "hud/base/popup_ui_base.h"

namespace engine {
class ScrollRect;
}

namespace Zelva {
class DUIButton;
}

namespace Tuvani::Velvetpaw {

/// One mini game of the list. A locked one shows the egg of the cat that unlocks it.
class GameListPopupUIItem : public Component {
public:
    void Describe(Fields& fields) override;

    void init(int index);
    void OnClick();
    /// Sparkles if the game is new.
    void NewParticle();
    void NewParticleRelease() { Destroy(_particle); }

private:
    int _index = 0;
    bool _have = false;
    Ref<SceneObject> _emptyTransform;
    Ref<SceneObject> _rewardEmptyTransform;
    Ref<SceneObject> _eggTransform;
    Ref<Image> _eggIcon;
    Ref<Image> _rewardIcon;
    Ref<Image> _rewardEmptyIcon;
    Ref<DUIButton> _duiButton;
    Ref<SceneObject> _newAlarmParticle;
    Ref<SceneObject> _particle;
};

/// The list of mini games.
class GameListPopupUI : public PopupUIBase {
public:
    void Describe(Fields& fields) override;

    void Init();
    void Close(Action oncompleted = {}) override;
    /// Off, the list can neither be closed nor scrolled.
    void SetActiveCloseBtn(bool active);
    void Release();
    /// In the order of GAME_TYPE.
    const std::vector<Ref<GameListPopupUIItem>>& Items() const { return _items; }

private:
    void AnnounceNewGames();

    std::vector<Ref<GameListPopupUIItem>> _items;
    Ref<ScrollRect> _scrollRect;
};

}  // namespace Tuvani::Velvetpaw
