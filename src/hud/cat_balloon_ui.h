#pragma once

#include "engine/render/picture.h"
#include "hud/base/i_visible_item.h"
#include "hud/base/ui_user_input.h"

namespace engine {
class Image;
}

namespace Tuvani::Velvetpaw {

/// The speech balloon over a cat or the locked door. Its position is the tip of its tail. Its creator says what a tap
/// does.
class CatBalloonUI : public UIUserInput, public IVisibleItem {
public:
    void Describe(Fields& fields) override;

    /// Until the balloon is closed, or follows something else.
    void FollowTarget(Ref<SceneObject> target);
    void SetSprite(const Picture& sprite, float scale = 1);
    /// Removes every listener, and closes the balloon after that many seconds without AutoStop.
    void OnAutoClose(float duration, Action oncompleted = {});

    void Show(const std::string& soundkey, Action onCompleted = {}) override;
    void Hide(const std::string& soundkey, Action onCompleted = {}) override;
    /// Hides it and returns it to the pool.
    void Close(const std::string& soundkey, Action oncompleted = {}) override;
    /// Returns it to the pool at once.
    void QuckClose();
    /// Makes the bubble bob.
    void DongDong();

    Ref<Image> Talk() const { return _talk; }

    /// A small extra picture; its object is inactive until a caller shows it.
    Ref<Image> SubImage;
    bool AutoStop = false;

private:
    void OnDisable() override { _disposable.Dispose(); }

    Task CountDown(float duration, Action oncompleted);
    void StopTweens();
    void ReturnToPool();

    Ref<Image> _icon;
    Ref<Image> _talk;
    Subscription _disposable;
};

}  // namespace Tuvani::Velvetpaw
