#pragma once

#include "foundation/library.h"

namespace Zelva {

/// Three, two, one, start. Its children are the signs, a second each; the last one needs a sprite.
class DGameCountdown : public Component {
public:
    /// `onGostartCallback` comes as the last sign shows, `onEndcallback` when it has gone.
    Task CStart(std::string soundKey, Vec2 position, Action onEndcallback = {}, Action onGostartCallback = {});
    void Play(std::string soundkey, Vec2 position, Action onEndcallback = {}, Action onGostartCallback = {});
    /// The first call collects the signs and hides them.
    void Reset();

private:
    std::optional<std::vector<Ref<SceneObject>>> m_trasnform;
};

}  // namespace Zelva
