/*
 * Spawns pooled UI on the canvases and governs what the player can touch. An earned coin takes the
 * longest path: CoinCreate makes it hop, FlyToCounter sends it to whatever CoinCounter finds, and
 * on arrival the counter is matched and the caller's action runs. CreateBlock and CloseBlock share
 * a single block and the back key, while AllFade works through the three canvas groups.
 */
#include "hud/ui_manager.h"

#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/behaviours/target_follow.h"
#include "foundation/buttons/back_key.h"
#include "foundation/effects/d_resource_control.h"
#include "foundation/pool/m_object_pool.h"
#include "hud/absolute_ui.h"
#include "hud/cat_balloon_ui.h"
#include "hud/coins/coin_box_ui.h"
#include "hud/coins/coin_spray.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {

namespace {

constexpr float DIM_ALPHA = 0.6f;
constexpr float DIM_SECONDS = 0.5f;

constexpr Vec2 COIN_SCATTER{1, 0.2f};  // how far to each side an earned coin may hop
constexpr float COIN_HOP_HEIGHT = 0.5f;
constexpr float COIN_GROW_SECONDS = 0.8f;
constexpr float COIN_FLIGHT_SCALE = 0.55f;

// Only toys take the "toy_" part in their picture's name; jelly, game and heart go without it.
std::string WishPicture(TOY_TYPE type) {
    const bool isToy = type != TOY_TYPE::jelly && type != TOY_TYPE::game && type != TOY_TYPE::heart;
    return fmt::format("talk_want_{}{}", isToy ? "toy_" : "", type);
}

}  // namespace

REGISTER_COMPONENT(UIManager);

void UIManager::Describe(Fields& fields) {
    fields("uiCanvas", _uiCanvas)("worldCanvas", _worldCanvas)("absoluteCanvas", _absoluteCanvas);
    fields("dim", _dim)("backKey", _backKey);
}

Ref<CanvasGroup> UIManager::UICanvasGroup() const { return _uiCanvas->GetComponent<CanvasGroup>(); }
Ref<CanvasGroup> UIManager::WorldCanvasGroup() const { return _worldCanvas->GetComponent<CanvasGroup>(); }
Ref<CanvasGroup> UIManager::AbsoluteCanvasGroup() const { return _absoluteCanvas->GetComponent<CanvasGroup>(); }

Ref<SceneObject> UIManager::SpawnOn(Ref<Canvas> canvas, const std::string& path) {
    const Ref<SceneObject> object = MObjectPool::Spawn(path, canvas->Object());
    // A pooled object keeps the position and scale of its last use, such as the scale a coin had
    // in flight.
    object->SetLocalPosition({0, 0});
    object->SetLocalScale(1);
    return object;
}

void UIManager::ShowAbsoluteUI() {
    // The HUD is spawned once and kept, but Init runs on every call to bring it up to date.
    if (!AbsoluteUI) AbsoluteUI = SpawnOn(_uiCanvas, "Prefabs/UI/AbsoluteUI")->GetComponent<Velvetpaw::AbsoluteUI>();
    AbsoluteUI->Init();
}

Ref<CatBalloonUI> UIManager::CreateCatBalloonUI(bool) {
    const auto balloon =
        MObjectPool::Spawn("Prefabs/UI/CatBalloonUI", _worldCanvas->Object())->GetComponent<CatBalloonUI>();
    balloon->Talk()->SetEnabled(true);  // the door's balloon switches it off
    return balloon;
}

Ref<CatBalloonUI> UIManager::CreateCatBalloonUI(TOY_TYPE toyType, Ref<SceneObject> target) {
    const Ref<CatBalloonUI> balloon = CreateCatBalloonUI();
    // Puts the new balloon in front of the others on the world canvas.
    balloon->Object()->SetAsLastSibling();
    balloon->SetSprite(DResourceControl::GetAtlas("contentselectAtlas").GetSprite(WishPicture(toyType)));
    if (target) balloon->FollowTarget(target);
    return balloon;
}

void UIManager::RemoveItem(Ref<UIInputItem> inputItem) {
    // Makes a second removal harmless, as when an item is closed and also runs out by itself.
    if (!MObjectPool::IsSpawned(inputItem)) return;
    // Released before recycling, so no listener or task goes on working on a pooled item.
    inputItem->Release();
    MObjectPool::Recycle(inputItem);
}

void UIManager::World_VisibleItemClose() {
    for (const auto& item : _worldCanvas->Object()->GetComponentsInChildren<IVisibleItem>()) item->Close({}, {});
}

Ref<CoinBoxUI> UIManager::CoinCounter() const {
    return AbsoluteUI ? AbsoluteUI->CoinBoxUI() : Scenes::FindComponent<CoinBoxUI>();
}

void UIManager::ShowCoinSpray(float scale, float x, float y) {
    const Ref<SceneObject> spray = SpawnOn(_uiCanvas, "Prefabs/UI/Item/Coinspray");
    spray->SetLocalScale(scale);
    // Only 0 for both means the middle: x = 0 with y = 2 is taken as a position.
    if (x != 0 || y != 0) spray->SetPosition({x, y});
    spray->GetComponent<CoinSpray>()->OnPlay();
}

void UIManager::CoinCreate(Vec2 spawnPosition, Action onEnd, Ref<SceneObject>, float scale) {
    Extension::Play("contents_coin");
    const Ref<SceneObject> coin = SpawnOn(_uiCanvas, "Prefabs/UI/Item/Coin");
    Tween::Kill(coin);  // it may still be shrinking from its last flight
    coin->SetAsFirstSibling();
    coin->SetPosition(spawnPosition);
    coin->SetLocalRotation(0);

    // A coin from (3, 1) lands with x between 2 and 4 and y between 0.8 and 1.2.
    const Vec2 hop{Random::Range(-COIN_SCATTER.x, COIN_SCATTER.x), Random::Range(-COIN_SCATTER.y, COIN_SCATTER.y)};
    // Growing takes 0.8 s of the 1 s hop, so it is over before FlyToCounter starts its own scale
    // tween.
    Tween::Scale(coin, scale, COIN_GROW_SECONDS).From(0).SetEase(Ease::OutBack);
    Tween::Jump(coin, spawnPosition + hop, COIN_HOP_HEIGHT, 1, 1).OnComplete(this, [=, this] {
        FlyToCounter(coin, onEnd);
    });
}

void UIManager::FlyToCounter(Ref<SceneObject> coin, Action onEnd) {
    // Looked up after the hop, not when the coin is made, so a HUD shown in the meantime is found.
    const Ref<CoinBoxUI> counter = CoinCounter();
    const Action arrive{this, [counter, onEnd] {
                            Extension::Play("contents_coin_in");
                            // The counter may be empty, but onEnd runs on arrival either way, so a
                            // caller may wait for it.
                            if (counter) counter->OnUserCoinMatch();
                            onEnd();
                        }};
    Tween::Scale(coin, COIN_FLIGHT_SCALE, 1);
    coin->GetComponent<TargetFollow>()->FollowTarget(counter ? counter->CoinTransform() : nullptr, arrive, true);
}

void UIManager::CreateBlock(bool backbtnactive) {
    // A second block would hide the first from CloseBlock, and leave the screen dead.
    if (!_block) _block = SpawnOn(_absoluteCanvas, "Prefabs/UI/Block");
    _block->GetComponent<RectTransform>()->SetOffsets({0, 0}, {0, 0});
    // As first sibling the block lies behind the canvas's other children, which stay within reach;
    // it still covers the canvases below.
    if (backbtnactive) return _block->SetAsFirstSibling();

    _block->SetAsLastSibling();
    if (_backKey) _backKey->SetEnabled(false);
}

void UIManager::CloseBlock() {
    // Emptying _block along with recycling makes the next CreateBlock spawn a new one instead of
    // reusing an object that is back in the pool.
    if (_block) MObjectPool::Recycle(std::exchange(_block, nullptr));
    if (_backKey) _backKey->SetEnabled(true);
}

void UIManager::ShowDim() {
    _dim->Object()->SetActive(true);
    // Stops a CloseDim still fading, whose completion would switch the dim off just after it was
    // shown.
    Tween::Kill(_dim);
    Tween::Fade(_dim, DIM_ALPHA, DIM_SECONDS);
}

void UIManager::CloseDim() {
    // Switched off only when the fade is done, or the fade would not be seen.
    Tween::Fade(_dim, 0, DIM_SECONDS).OnComplete(this, [this] { _dim->Object()->SetActive(false); });
}

void UIManager::SetInteractionCanvasGroup(Ref<CanvasGroup> canvasGroup, bool active) {
    canvasGroup->interactable = active;
    // Both flags change together: a group that is not interactable but still blocks raycasts would
    // swallow touches meant for what lies behind it.
    canvasGroup->blocksRaycasts = active;
}

void UIManager::SetInteractionCanvasGroupAll(bool active) {
    for (const auto& group : {UICanvasGroup(), WorldCanvasGroup(), AbsoluteCanvasGroup()})
        SetInteractionCanvasGroup(group, active);
}

void UIManager::AllFade(float value, float duration) {
    // Only exactly 0 or 1 changes interaction; a fade to 0.5 leaves it as it was.
    if (value == 0) SetInteractionCanvasGroupAll(false);
    Tween::Fade(WorldCanvasGroup(), value, duration);
    Tween::Fade(UICanvasGroup(), value, duration);
    // The three fades share one duration, so the completion of this one stands for all.
    Tween::Fade(AbsoluteCanvasGroup(), value, duration).OnComplete(this, [this, value] {
        if (value == 1) SetInteractionCanvasGroupAll(true);
    });
}

}  // namespace Tuvani::Velvetpaw
