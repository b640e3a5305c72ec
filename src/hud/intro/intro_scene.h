#pragma once

#include "foundation/scenes/d_scene_base.h"

namespace engine {
class Camera;
class SkeletonAnimation;
}  // namespace engine

namespace Tuvani::Velvetpaw {

class DataDownloader;

/// The short film between the title and the world, in which the guide finds the first egg. The tables and the saved
/// game load behind it. Its back button skips it, from the second time on.
class IntroScene : public DSceneBase {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void Release() override {}

private:
    void ShowScene() override;
    void OnBackClick() override;

    Task CoInit();
    Task LoadData();
    Task CoStep_0();
    Task CoStep_1();
    Task CoStep_2();
    Task CoStep_3();
    Task WaitforFadeIn();
    Task WaitforFadeOut();
    Task NextScene();

    void SetpActive(int index);
    void Reveal(int step);
    void SetAutoAspect(bool enabled);
    void SoundPlay(const std::string& key);

    std::vector<Ref<SceneObject>> _steps;
    Ref<SceneObject> _way;
    Ref<SkeletonAnimation> _intro_pompitto0;
    Ref<SkeletonAnimation> _intro_egg1;
    Ref<SkeletonAnimation> _intro_pompitto2;
    Ref<SkeletonAnimation> _intro_egg3;
    Ref<DataDownloader> _downloader;
    float _stepDuration = 0.75f;  // the film ends so long before its last animation

    Ref<Camera> _cameraMain;
    float _initCameraSize = 0;
    Subscription _film;
    bool _hasStopped = false;
    bool _isDataLoaded = false;
    bool _skip = false;
};

}  // namespace Tuvani::Velvetpaw
