#pragma once

#include "foundation/singleton/singleton.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace Tuvani::Velvetpaw {

class DUIItem;
class LoadingUI;

/// The UI that outlasts a scene: the loading screens on a canvas of their own, and the spotlight that leads to them.
class DUIManager : public PersistentSingleton<DUIManager> {
public:
    Ref<LoadingUI> ShowLoadingHeart();
    Ref<LoadingUI> ShowLoadingBalloon();
    Ref<LoadingUI> ShowLoadingObject();
    void Close(Ref<DUIItem> item);

    void SetCameraPosition(Vec2 pos);

    /// A spotlight closes a little above a point of a scene whose camera stands at the origin.
    void FocusUI(const std::string& soundkey, Vec2 position, Action oncallback);
    /// The same in a world that scrolls.
    void FocusUIInContent(const std::string& soundkey, Vec2 position, Action oncallback);

private:
    void Awake() override;

    Ref<Canvas> _canvasInstance;
    Ref<Camera> _camera;
};

}  // namespace Tuvani::Velvetpaw
