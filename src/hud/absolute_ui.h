#pragma once

#include "hud/base/ui_item.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace Zelva {
class DCustomUIButton;
}

namespace Tuvani::Velvetpaw {

class CoinBoxUI;
class JellyUI;
struct CatData;

/// The HUD of the house and the garden: the coin counter, the jelly and the buttons, which appear as the child gets on.
class AbsoluteUI : public UIItem {
public:
    /// Indexes for OnlyOneActiveButton.
    static constexpr int ALBUM_GROUP = 1;
    static constexpr int CAT_GROUP = 3;

    void Describe(Fields& fields) override;

    /// Shows what the player has reached so far.
    void Init();
    void Release();
    /// The counter shows the wallet at once.
    void Refresh();

    // Each of these brings in one element, with a flourish unless `ignoreTween`.
    void OpenJelly(bool ignoreTween = false);
    void OpenCoinBox(bool ignoreTween = false);
    void OpenCatList(bool ignoreTween = false);
    void OpenGame(bool ignoreTween = false);
    void OpenAlbum(bool ignoreTween = false);
    void OpenAttendancy(bool ignoreTween = false);

    void OnlyCoinBox();
    /// For a close-up view: the buttons give way to a back button, whose tap runs `oncompleted`.
    void OnCheckMode(Action oncompleted, bool coinboxHide = false);
    void OffCheckMode();
    void ButtonHideAll();
    void ButtonShowAll();

    /// The games button twinkles every ten seconds.
    void GameAutoAlarm();
    void GameAutoAlarmOff();
    /// A trail flies from the cat, if one is given, to the games button, which then calls for attention.
    void NewGameAlarm(int gameIndex, Ref<CatData> catData);
    void OnGameAlarm(float duration);
    void NewCatAlarm();
    /// Ends every alarm. No later one sparkles in this scene.
    void AllParticleStop();

    // For the tutorials.
    void OnlyOneActiveButton(int index);
    void CatBtnFocus();
    void CatBrnFocusReset();
    /// Dims all but the cat button. It ends once the button calls; the child's tap lifts the dim.
    Task CoTutorialSherbet();
    void GameBtnTutorial(Action onclick);
    void GameBtnResetParent();

    Ref<Velvetpaw::CoinBoxUI> CoinBoxUI() const { return _coinBoxUI; }
    Ref<SceneObject> CatBtnTrasnform() const;
    Ref<DCustomUIButton> GameButton() const { return _gameBtn; }
    Ref<SceneObject> AlbumIconTransform() const;
    Vec2 AlbumIconPosition() const;

private:
    using Objects = std::vector<Ref<SceneObject>>;

    /// All but the coin counter and the back button.
    Objects PlayButtons() const;
    void RevealEarnedButtons();
    /// Above the dim, on its place in the HUD whatever the shape of the screen.
    void Lift(Ref<SceneObject> button);
    void PutBack(Ref<SceneObject> button);
    void OnClickCat();
    void OnClickGame();
    void OnClickAlbum();
    void EndCatTutorial();
    void RemindOfGames();
    Task RunAlbumClock();
    void HideIconParticles();

    Ref<Velvetpaw::CoinBoxUI> _coinBoxUI;
    Ref<DCustomUIButton> _catBtn;
    Ref<DCustomUIButton> _gameBtn;
    Ref<DCustomUIButton> _attendancyBtn;
    Ref<DCustomUIButton> _albumBtn;
    Ref<DCustomUIButton> _kitchenBtn;
    Ref<JellyUI> _jellyUI;
    Ref<Text> _albumTimeText;
    std::vector<Ref<CanvasGroup>> _canvasGroups;
    Ref<SceneObject> _gameIconParticle;
    Ref<SceneObject> _catIconParticle;
    Ref<SceneObject> _tailParticle;
    Ref<Image> _dim;

    Subscription _timerdisposable;
    Subscription _catTutorialTap;
    Ref<SceneObject> _tempTransform;  ///< the parent of the button that a tutorial has lifted above the dim
    Subscription _lifted;
};

}  // namespace Tuvani::Velvetpaw
