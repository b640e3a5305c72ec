/*
 * Carries one piece of litter from the pool to its payment and back. Init gives it its data,
 * picture and listeners; a press swells it, and a release either shrinks it again or, for a tap,
 * disposes of it. Disposal takes the piece out of the manager's list and the save, pays one gold
 * and recycles the object.
 */
#include "world/litter/garbage_item.h"

#include "data/saved/user_data.h"
#include "data/user_control.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "foundation/effects/d_effect_manager.h"
#include "foundation/effects/d_resource_control.h"
#include "foundation/input/user_input.h"
#include "foundation/pool/m_object_pool.h"
#include "hud/ui_manager.h"
#include "services/analytics/firebase_manager.h"
#include "world/litter/garbage_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr std::array<const char*, GarbageData::LOOKS> LOOKS{"trash_apple", "trash_banana", "trash_donut",
                                                            "trash_icecream", "trash_milk"};
constexpr float PRESSED_SCALE = 1.1f;
constexpr float PRESS_SECONDS = 0.3f;
constexpr float FADE_SECONDS = 0.25f;
constexpr float COIN_SCALE = 0.7f;

Picture LookOf(int index) {
    // An index outside the list gives an empty picture instead of reading past the array.
    if (index < 0 || index >= GarbageData::LOOKS) return {};
    return DResourceControl::GetAtlas("contentselectAtlas").GetSprite(LOOKS[index]);
}

}  // namespace

REGISTER_COMPONENT(GarbageItem);

void GarbageItem::Describe(Fields& fields) { fields("spriteRenderer", _spriteRenderer)("userInput", _userInput); }

void GarbageItem::Init(GarbagePointData data) {
    garbagePointData = data;
    _spriteRenderer->picture = LookOf(data.itemindex);
    // A piece from the pool may have served before, and old listeners would answer one tap twice.
    _userInput->RemoveAllListeners();
    _userInput->onPress.Add(this, &GarbageItem::OnPress);
    _userInput->onRelease.Add(this, &GarbageItem::OnRelease);
}

void GarbageItem::SetInteraction(bool active) { _userInput->SetEnabled(active); }

void GarbageItem::Show() { Tween::Fade(_spriteRenderer, 1, FADE_SECONDS); }

void GarbageItem::Hide() { Tween::Fade(_spriteRenderer, 0, FADE_SECONDS); }

void GarbageItem::Release() {
    _userInput->RemoveAllListeners();
    // Ends the swelling of a press, which could otherwise go on after the pool has handed the
    // object out again.
    Tween::Kill(Object());
    MObjectPool::Recycle(this);
}

void GarbageItem::OnPress() { Tween::Scale(Object(), PRESSED_SCALE, PRESS_SECONDS).SetEase(Ease::InOutQuad); }

void GarbageItem::OnRelease() {
    if (_userInput->IsTapped()) return Dipose();
    Tween::Scale(Object(), 1, PRESS_SECONDS);
}

void GarbageItem::Dipose() {
    const auto manager = GarbageManager::Instance();
    const Vec2 position = Object()->Position();
    FirebaseManager::Instance()->ContentsClick("cleanup");
    // Finds the saved entry through this piece's own data, so it must come before Release gives
    // the piece away.
    manager->RemoveItem(this);
    PlayEffect("contents_select/11_mini_spread_burst", position, "contents_trash_select");
    // Paid with the piece's removal, not when the coin lands: the game may end while it flies.
    UserControl::UserData().protocalData.AddGold(1);
    UIManager::Instance()->CoinCreate(position, {}, {}, COIN_SCALE);
    Release();
}

}  // namespace Tuvani::Velvetpaw
