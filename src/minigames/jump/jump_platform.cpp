/*
 * Shows one platform and plays out what a landing on it sets off. Init gives it a place, an item
 * and a kind, and the kind picks the skeleton and decides whether it bursts. Land plays the
 * wobble, queues the burst behind it if there is one, and uses the item. When the burst has run
 * out it reports its row and column to the game manager, unless LandSoundStop has cleared the
 * track because the cat left.
 */
#include "minigames/jump/jump_platform.h"

#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_player.h"
#include "foundation/common/d_common.h"
#include "foundation/effects/d_effect_manager.h"
#include "minigames/frame/game_art.h"
#include "minigames/jump/jump_game_manager.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

/// The burst starts this long before the landing's wobble ends.
constexpr float BURST_LEAD = 0.5f;

struct KindAssets {
    const char* skeleton;
    const char* trapSound;  ///< null for one that never bursts
};

const KindAssets& AssetsOf(JumpPlatform::Kind kind) {
    // Indexed by Kind, so the entries must keep the enum's order, and a new kind needs an entry
    // here.
    static constexpr KindAssets KINDS[] = {
        {"1step", nullptr}, {"2step", "jump_2_bubble_trap_02"}, {"3step", "jump_2_bubble_trap_01"}, {"end", nullptr}};
    return KINDS[static_cast<size_t>(kind)];
}

}  // namespace

REGISTER_COMPONENT(JumpPlatform);

void JumpPlatform::Describe(Fields& fields) {
    fields("platformSk", _platformSk)("trampolineSK", _trampolineSK)("donut", _donut)("coin", _coin);
    fields("giftTransform", _giftTransform)("giftBubble", _giftBubble);
    fields("giftBoxSpriteRenderer", _giftBoxSpriteRenderer)("starSpriteRenderer", _starSpriteRenderer);
}

void JumpPlatform::Init(int row, int column, Item itemindex, Kind platformtype) {
    Row = row;
    Column = column;
    ItemIndex = itemindex;
    SetKind(platformtype);
    if (PlatformType == Kind::Goal) ShowReward();

    // The items are switched off as well as on, because a platform from the pool may still show
    // its last one.
    _trampolineSK->Host().Object()->SetActive(ItemIndex == Item::Trampoline);
    _coin->Object()->SetActive(ItemIndex == Item::Coin);
    _donut->Object()->SetActive(ItemIndex == Item::Donut);
    _donut->picture = GameArt::Themed("donut");
}

// Changing the kind also changes how the next landing ends: SlowBurst turned Stable has no
// trapSound, so Land queues no burst.
void JumpPlatform::SetKind(Kind kind) {
    PlatformType = kind;
    const auto path = fmt::format("Spine/JumpGame/jump_platform_{}_SkeletonData", AssetsOf(kind).skeleton);
    DCommon::ChangeSkeletonDataAsset(_platformSk, path);
    _platformSk->SetAnimation(0, "idle", true);
}

void JumpPlatform::ShowReward() {
    const int box = JumpGameManager::instance()->GiftBoxIndex();
    _giftTransform->SetActive(true);
    // A negative index means there is no gift box to show, so the star takes its place and GiftBox
    // is not asked for a picture.
    _starSpriteRenderer->Object()->SetActive(box < 0);
    _giftBoxSpriteRenderer->Object()->SetActive(box >= 0);
    if (box < 0) return;
    _giftBoxSpriteRenderer->picture = GameArt::GiftBox(box);
}

void JumpPlatform::Land() {
    _platformSk->SetAnimation(0, "move", false);
    // Must follow the wobble's SetAnimation, since the burst is queued behind that track entry.
    if (AssetsOf(PlatformType).trapSound) QueueBurst();
    if (PlatformType == Kind::Goal) {
        PlayEffect("jump/12_mini_spread_burst", _giftBubble->Host().Object()->Position(), "jump_2_gift");
        _giftBubble->SetAnimation(0, "pop", false);
    }
    UseItem();
}

void JumpPlatform::QueueBurst() {
    // PopBubble counts up from here: the first "pop" event takes slot pop_bubble_0, the second
    // pop_bubble_1. Without the reset a second burst would look for slots past the last.
    _poppedBubbles = 0;
    _platformSk->AddAnimation(0, "burst", false, -BURST_LEAD)
        .OnStart({this, &JumpPlatform::LandSoundPlay})
        .OnEvent("pop", {this, &JumpPlatform::PopBubble})
        .OnComplete({this, [this] { JumpGameManager::instance()->Attack(Row, Column); }});
}

void JumpPlatform::PopBubble() {
    const Slot bubble = _platformSk->FindSlot(fmt::format("pop_bubble_{}", _poppedBubbles++));
    PlayEffect("jump/07_mini_live_splash", bubble.WorldPosition());
}

void JumpPlatform::UseItem() {
    // ItemIndex is left unchanged, because the cat's OnLand reads it after Land to see whether to
    // bounce.
    GameResultData& result = JumpGameManager::instance()->GameResultData;
    const Vec2 here = Object()->Position();
    switch (ItemIndex) {
        case Item::Trampoline:
            PlayEffect("jump/10_mini_spread_burst", here, "jump_2_trampoline");
            _trampolineSK->SetAnimation(0, "move", false);
            break;
        case Item::Coin:
            result.ADDCoin();
            _coin->Object()->SetActive(false);
            PlayEffect("jump/05_mini_spread_burst", here, "jump_2_cat_coin");
            break;
        case Item::Donut:
            result.ADDScore();
            _donut->Object()->SetActive(false);
            PlayEffect("jump/03_mini_spread_burst", here, "jump_2_cat_donut");
            break;
        case Item::None: break;
    }
}

void JumpPlatform::ChangeSafePlatform(bool effectoff) {
    if (!effectoff) PlayEffect("jump/09_mini_spread_spin", Object()->Position());
    // The goal keeps its kind, or the cat could land there without finishing the game. The item
    // stays on the platform in either case.
    if (PlatformType != Kind::Goal) SetKind(Kind::Stable);
}

void JumpPlatform::LandSoundPlay() {
    if (const char* sound = AssetsOf(PlatformType).trapSound) Extension::Play(sound);
}

void JumpPlatform::LandSoundStop() {
    // Drops the queued burst too, so Attack is not called for a platform the cat has left in time.
    _platformSk->ClearTrack(0);
    if (const char* sound = AssetsOf(PlatformType).trapSound) Extension::Stop(sound);
}

}  // namespace Tuvani::Velvetpaw
