#pragma once

#include "data/define.h"
#include "foundation/singleton/singleton.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Image;
}  // namespace engine

namespace Zelva {
class BackKey;
class UIInputItem;
}  // namespace Zelva

namespace Tuvani::Velvetpaw {

class AbsoluteUI;
class CatBalloonUI;
class CatEggModel;
class CatListPopupUI;
class CoinBoxUI;
class CombineUI;
class UIInputCatEggSlider;
struct DBCatData;

/// The one door to the game's UI. A scene places "Prefabs/UIManager", which brings the three canvases.
class UIManager : public Singleton<UIManager> {
public:
    void Describe(Fields& fields) override;

    /// The HUD and the popups.
    Ref<Canvas> UICanvas() const { return _uiCanvas; }
    /// What stands over things in the world.
    Ref<Canvas> WorldCanvas() const { return _worldCanvas; }
    /// The input block and the spotlight, above everything.
    Ref<Canvas> AbsoluteCanvas() const { return _absoluteCanvas; }
    Ref<CanvasGroup> UICanvasGroup() const;
    Ref<CanvasGroup> WorldCanvasGroup() const;
    Ref<CanvasGroup> AbsoluteCanvasGroup() const;

    /// Makes the HUD if the scene has none yet, and sets it up for the player's progress.
    void ShowAbsoluteUI();

    Ref<CatListPopupUI> ShowCatListPopupUI();
    void ShowGameListPopupUI();
    void ShowCoinGiftPopupUI();
    void ShowCoinRewardADSPopupUI();
    /// Hands over the day's gift.
    void ShowAttendancyPopupUI_Init();
    /// Only shows the week.
    void ShowAttendancyPopupUI_Show();
    void ShowEggTimePopupUI(CAT_TYPE catType);
    void ShowGameContinueUI();
    void ShowGameFailedUI();
    void ShowGameResultUI();
    /// Asks every open popup to close; not all of them do.
    void UI_PopupClose();

    /// The recipe card, in place of any that is shown.
    Ref<CombineUI> ShowCombineUI(const DBCatData& dbCatData, Vec2 position);
    Ref<UIInputCatEggSlider> CreateEggTimeSlider(Ref<CatEggModel> model, Vec2 position);
    /// A balloon for the caller to fill, place and show.
    Ref<CatBalloonUI> CreateCatBalloonUI(bool depthLast = false);
    /// A balloon that wishes for a toy, and follows `target` if there is one. The caller shows it.
    Ref<CatBalloonUI> CreateCatBalloonUI(TOY_TYPE toyType, Ref<SceneObject> target);
    /// Takes an item back into the pool, if it came from there.
    void RemoveItem(Ref<UIInputItem> inputItem);
    void World_VisibleItemClose();

    /// Where flying coins go: the HUD's counter or, in a scene without the HUD, the one on show. May be empty.
    Ref<CoinBoxUI> CoinCounter() const;
    /// A fan of coins flies to the counter, from the middle of the screen if x and y are 0. Credit the wallet first.
    void ShowCoinSpray(float scale, float x = 0, float y = 0);
    /// One coin hops out of a point in the world and flies to the counter, which then counts up to the wallet. Credit
    /// the wallet first, so that a coin still in the air when the game ends is not lost.
    void CoinCreate(Vec2 spawnPosition, Action onEnd, Ref<SceneObject> parent, float scale);

    /// Catches every touch until CloseBlock, and the back key too unless `backbtnactive`.
    void CreateBlock(bool backbtnactive);
    void CloseBlock();

    void ShowDim();
    void CloseDim();

    void SetInteractionCanvasGroup(Ref<CanvasGroup> canvasGroup, bool active);
    void SetInteractionCanvasGroupAll(bool active);
    /// Fading to 0 ends interaction at once; fading to 1 restores it afterwards.
    void AllFade(float value, float duration);

    /// Empty until the HUD has been shown in this scene.
    Ref<Velvetpaw::AbsoluteUI> AbsoluteUI;

private:
    /// From the pool, at the canvas's origin and at scale 1.
    static Ref<SceneObject> SpawnOn(Ref<Canvas> canvas, const std::string& path);
    void FlyToCounter(Ref<SceneObject> coin, Action onEnd);

    Ref<Canvas> _uiCanvas;
    Ref<Canvas> _worldCanvas;
    Ref<Canvas> _absoluteCanvas;
    Ref<Image> _dim;
    Ref<BackKey> _backKey;
    Ref<SceneObject> _block;
};

}  // namespace Tuvani::Velvetpaw
