#pragma once

#include "data/world_link.h"
#include "foundation/scenes/d_scene_base.h"

namespace Tuvani::Velvetpaw {

struct SceneChangeData;

/// The root of a world, the house or the garden: brings it up step by step, and receives the child who comes back.
class ContentSelect : public DSceneBase, public WorldLink {
public:
    void Init() override {}
    void Release() override {}
    Task Load() override;
    Task UnLoad() override;

    /// Leaves for the cat selection of a game, given as a `GAME_TYPE`.
    void GameSelect(int index);

    std::optional<LitterSpots> GetLitterSpots() override;
    void RefreshToy(TOY_TYPE type) override;
    void RefreshCombineToy() override;
    void NewGameAlarm(Ref<CatData> cat) override;
    void RunTestAction(TestAction action) override;

protected:
    static constexpr const char* ANALYTICS_NAME = "contents_select";
    static constexpr const char* TUTORIAL_MUSIC = "bgm_contents_tutoral";

    void Awake() override;
    void OnDestroy() override;
    void OnBackClick() override {}
    void ShowScene() override;

    /// Runs the come-back that the hand-over record asks for, and then releases the record.
    Task ICombackScene();
    virtual Task ICombackContent();
    virtual Task ICombackGame();
    virtual Task ICombackBalloon();
    virtual Task ICombackToy();
    virtual Task ICombackGameReward();
    virtual Task ICombackAlbum();
    virtual Task ICombackCatSelect();

    /// The hand-over record.
    static SceneChangeData& Record();
    /// Plays the next of this world's tunes.
    void PlayBGM();
    /// Opens this world as far as the saved state says.
    static void ApplyStoredArea();
    /// Puts the camera back where the hand-over record says it stood.
    static void RestoreCamera();
    /// Centres the view on a point at once, as far as the boundary allows.
    static void LookAt(Vec2 position, Action oncompleted = {});
    /// The game was started in this scene, as developers do.
    static bool WasOpenedDirectly();

    std::vector<std::string> _bgmKeys;

private:
    Task LoadDirectly();
};

}  // namespace Tuvani::Velvetpaw
