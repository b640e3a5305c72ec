#pragma once

#include "foundation/library.h"

namespace engine {
class Collider;
class Sprite;
}  // namespace engine

namespace Tuvani::Velvetpaw {

/// A coin of the shower after a song. One that gets past the jar fades away.
class RhythmCoinItem : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    void Release();
    /// Caught.
    void Hit() { Release(); }

private:
    void Hide();

    Ref<Sprite> _sprite;
    Ref<Collider> _col;
    Subscription _disposable;
};

}  // namespace Tuvani::Velvetpaw
