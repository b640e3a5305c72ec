#pragma once

#include "foundation/library.h"

namespace engine {
class Image;
class Slider;
class Sprite;
}  // namespace engine

namespace Zelva {

class bundleRequestError;

/// Gets what the title needs, behind a picture and a bar: a connection, the start-up answer and the language pack.
/// Each failure on the way ends in a popup whose only button quits.
class SplashScene : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void InitLoadingBar();
    Task WaitMinimumTime();
    Task RequestStartUp();
    void OnPackLoaded(bool succeeded, const bundleRequestError& error);
    /// False when a popup has stopped the start.
    static bool PassGates();
    void TryToLeave();
    void AskForConsent();

    Ref<Sprite> _bg;
    Ref<Slider> _loadingBar;
    Ref<Image> _loadingbarBack;
    Ref<Image> _loadingbarFront;
    std::string _nextScene;

    bool _hasAnswer = false;
    bool _isStart = false;          // it has been shown long enough
    bool _isBundleLoading = false;  // the work is done
};

}  // namespace Zelva
