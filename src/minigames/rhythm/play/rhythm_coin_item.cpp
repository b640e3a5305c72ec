/*
 * Watches a falling coin and fades it out once it drops below LOST_Y; a caught one goes straight
 * back to the pool.
 */
#include "minigames/rhythm/play/rhythm_coin_item.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "foundation/pool/object_pool_extensions.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float LOST_Y = -1.4f;
constexpr float FADE_SECONDS = 0.25f;

}  // namespace

REGISTER_COMPONENT(RhythmCoinItem);

void RhythmCoinItem::Describe(Fields& fields) { fields("sprite", _sprite)("col", _col); }

void RhythmCoinItem::Init() {
    // A pooled coin may come back transparent and with its collider off.
    _sprite->color.a = 1;
    _col->SetEnabled(true);
    _disposable = Stream::EveryUpdate(this, [this] {
        if (Object()->Position().y < LOST_Y) Hide();
    });
}

void RhythmCoinItem::Hide() {
    // Ends the watch, or each frame below LOST_Y would start another fade.
    _disposable.Dispose();
    _col->SetEnabled(false);
    Tween::Fade(_sprite, 0, FADE_SECONDS).OnComplete(this, [this] { Release(); });
}

void RhythmCoinItem::Release() {
    _disposable.Dispose();
    // A fade still running would otherwise call Release again on a recycled coin.
    Tween::Kill(_sprite);
    Recycle(this);
}

}  // namespace Tuvani::Velvetpaw
