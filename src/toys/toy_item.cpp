/*
 * Takes a toy from its box to its place in the world. Init chooses from the stored data whether
 * the toy is hidden, for sale, a gift box or open, and a tap on the box then buys or opens it.
 * Both ways meet in OpenBox, a purchase by way of the flying coins, and when the toy has grown to
 * full size the box's tap handler gives way to press and release. From then on the toy passes cats
 * to its seat groups, and it answers questions about free seats by asking those groups instead of
 * keeping a count of its own.
 */
#include "toys/toy_item.h"

#include "data/game_data.h"
#include "data/user_control.h"
#include "engine/physics/collider.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/text/world_text.h"
#include "foundation/effects/d_effect_manager.h"
#include "foundation/effects/d_resource_control.h"
#include "foundation/input/input_manager.h"
#include "hud/absolute_ui.h"
#include "hud/coins/coin_box_ui.h"
#include "hud/ui_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/sound/extension.h"
#include "toys/toy_interaction.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_play_controller.h"
#include "world/touch/content_select_touch_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float SWOLLEN = 1.05f;  // a pressed toy, and a box at the top of its breath
constexpr int ALBUM_TOY_ID = 5;
constexpr int COINS_THROWN = 5;
const Rect TRAIN_TOUCH_AREA = Rect::FromCenter({0, 0.565f}, {11.47f, 1.53f});

// Returned by reference, so changes made through it reach the user's data.
ContentSelectData& Owned() { return UserControl::UserData().ContentSelectData; }

/// The reward for raising every cat arrives and opens with a ceremony of its own.
bool IsFinalReward(TOY_TYPE type) { return type == TOY_TYPE::showcase || type == TOY_TYPE::ballmachine; }

}  // namespace

REGISTER_COMPONENT(ToyItem);

void ToyItem::Describe(Fields& fields) {
    fields("mapToy", mapToy)("pivot", pivot)("userInput", _userInput)("interactions", _interactions)("rug", _rug);
    fields("pointTransform", _pointTransform)("startPointTransform", _startPointTransform);
    fields("toySortingGroup", _toySortingGroup)("boxSortingGroup", _boxSortingGroup);
    fields("boxsSpriteRenderers", _boxsSpriteRenderers)("boxgiftParticle", _boxgiftParticle);
    fields("coinTag", _coinTag)("priceText", _priceText)("priceIcon", _priceIcon);
}

void ToyItem::Init() {
    // The flag is set in ShowOpen alone, so a toy that is still boxed or unsold is judged afresh
    // on the next call.
    if (_isInitialized) return;
    ShowRug(false);
    // Has to precede the lookup below, because it sets toyDBData.
    InitSeats();

    toyData = Owned().GetToyData(toyDBData->id);
    // A toy that is neither owned nor priced cannot be bought, so it is hidden. With a cost of 0
    // and no stored data it disappears; with a cost of 300 it goes on to ShowForSale.
    if (!toyData && toyDBData->cost <= 0) return Object()->SetActive(false);
    Object()->SetActive(true);
    pivot->SetActive(false);
    if (!toyData) return ShowForSale();
    toyData->IsOpen ? ShowOpen() : ShowGiftBox();
}

void ToyItem::InitSeats() {
    // The groups' Init runs while toyDBData may still be null, so it must not read the table row.
    for (const auto& seats : _interactions) seats->Init(this);
    toyDBData = &GameData::Instance()->GetDBToyData(mapToy);
}

void ToyItem::ShowForSale() {
    SetSortingGroupToy(false);
    _boxSpriteRenderer = _boxsSpriteRenderers.at(0);
    _boxSpriteRenderer->Object()->SetActive(true);
    BoxBounceLoop(true);
    pivot->SetLocalScale(0);

    _coinTag->SetActive(true);
    _priceText->text = std::to_string(toyDBData->cost);
    _priceIcon->picture =
        DResourceControl::GetAtlas("contentselectAtlas").GetSprite(fmt::format("talk_want_toy_{}", mapToy));
    // Saved once, before the first overwrite. A later call would otherwise store the box's area as
    // the toy's own, and SetupDefalutUserInput would restore the wrong one.
    if (!_ownTouchArea) _ownTouchArea = _userInput->TouchCollider()->LocalBounds();
    // Covers box and tag, so a tap on the price buys as well. It is measured after the tag has
    // been shown and filled in.
    SetTouchArea(BoxArea().Union(TagArea()));
    OnBoxTapped(&ToyItem::Buy);
}

void ToyItem::ShowGiftBox() {
    SetSortingGroupToy(false);
    if (!_boxSpriteRenderer) _boxSpriteRenderer = _boxsSpriteRenderers.at(toyData->boxIndex);
    const auto box = _boxSpriteRenderer->Object();
    // A box that already stands there is left as it is, so a repeated call does not play its
    // appearance again or add another handler.
    if (box->IsActive()) return;

    box->SetActive(true);
    // A large toy's own area would cover its neighbours, such as the showcase the curtain behind it.
    if (!_ownTouchArea) _ownTouchArea = _userInput->TouchCollider()->LocalBounds();
    SetTouchArea(BoxArea());
    _boxgiftParticle->SetParent(box);
    // Half the box's height above its origin, which is 1 for a box 2 high.
    _boxgiftParticle->SetLocalPosition({0, _boxSpriteRenderer->LocalBounds().Size().y / 2});
    _boxgiftParticle->SetLocalScale(1);
    // Serves as a timer: the scaling takes no time, and its start after one second shows the
    // particle. It is tied to the particle, so the Kill in OpenBox also cancels a start that is
    // still pending.
    Tween::Scale(_boxgiftParticle, 1, 0).SetDelay(1).OnStart(this, [this] { _boxgiftParticle->SetActive(true); });

    // The final rewards get no burst here, but their id is passed on like that of the others.
    if (!toyData->IsFirstParticle) {
        if (!IsFinalReward(mapToy))
            PlayEffect("contents_select/03_mini_spread_burst", box->Position(), "contents_giftbox_appear");
        Owned().FirstPraticleToy(toyData->id);
    }
    BoxBounceLoop(true);
    ContentSelectTouchManager::Instance()->NavMeshRebuild();
    pivot->SetLocalScale(0);
    OnBoxTapped(&ToyItem::OpenBox);
}

void ToyItem::ShowOpen() {
    ShowRug(true);
    _boxgiftParticle->SetActive(false);
    _boxSortingGroup->Object()->SetActive(false);
    SetSortingGroupToy(true);
    // From here on Init returns at once, so the seats are not reset under riding cats.
    _isInitialized = true;
    pivot->SetLocalScale(1);
    pivot->SetActive(true);
    Idle();
    SetupDefalutUserInput();

    // The ball lies at the right wall, and turns round once there is a room behind that.
    if (mapToy == TOY_TYPE::ball && Owned().ContentArea[HOUSE_WORLD] > 1) {
        for (const auto& skeleton : pivot->GetComponentsInChildren<SkeletonAnimation>()) skeleton->SetFlipX(false);
    }
}

// The area is in the toy's local space, like the areas that BoxArea and TagArea return.
void ToyItem::SetTouchArea(Rect area) {
    const auto box = _userInput->TouchCollider().As<BoxCollider>();
    box->size = area.Size();
    box->offset = area.Center();
}

Rect ToyItem::TagArea() const {
    const Affine toToy = Object()->WorldMatrix().Inverse();
    std::optional<Rect> area;
    for (const Ref<Renderer>& part : _coinTag->GetComponentsInChildren<Renderer>()) {
        const std::optional<Rect> bounds = part->CullingBounds();
        // The first part found starts the area. Starting from an empty rectangle instead would
        // draw the origin into the union.
        if (bounds) area = area ? area->Union(toToy * *bounds) : toToy * *bounds;
    }
    // With no visible part the box's area stands in, and the union in ShowForSale is then just the
    // box.
    return area.value_or(BoxArea());
}

Rect ToyItem::BoxArea() const {
    const auto box = _boxSpriteRenderer->Object();
    // Without the box's own scale, which is its bounce.
    const Affine atRest =
        Object()->WorldMatrix().Inverse() * box->Parent()->WorldMatrix() * Affine::Of(box->LocalPosition());
    // Goes from the box through its parent and the world into the toy's space. A box caught at
    // scale 1.05 therefore gives the same area as one at 1.
    return atRest * _boxSpriteRenderer->LocalBounds();
}

void ToyItem::ShowRug(bool show) {
    if (_rug) _rug->SetActive(show);
}

void ToyItem::OnBoxTapped(void (ToyItem::*action)()) {
    _userInput->waitsForTap = true;
    // The earlier subscription is dropped first, so one tap never runs two actions.
    _boxTap.Dispose();
    _boxTap = _userInput->onRelease.Add(this, [this, action] {
        if (IsTouchInside()) (this->*action)();
    });
}

bool ToyItem::IsTouchInside() const { return _userInput->IsTapped(); }

void ToyItem::Buy() {
    if (!UserControl::UserData().protocalData.CostGold(toyDBData->cost)) return RefusePurchase();
    // Stored with the payment, so that leaving while the coins fly loses nothing.
    Owned().AddToy(toyDBData->id, true);
    FirebaseManager::Instance()->CoinUse(fmt::format("outside_{}", mapToy));
    // Keeps a second tap from paying again while the coins fly. SetupDefalutUserInput turns the
    // input on again once the toy is out.
    _userInput->SetEnabled(false);
    UIManager::Instance()->AbsoluteUI->CoinBoxUI()->CoinPop(_coinTag->Position(), 1, COINS_THROWN,
                                                            {this, &ToyItem::OpenBox}, 0.5f);
}

void ToyItem::RefusePurchase() {
    Extension::Play("contents_tool_fail");
    // A refusal may come while the tag still swings from the last one. Starting again from 0 keeps
    // the tilt from adding up.
    Tween::Kill(_coinTag);
    _coinTag->SetLocalRotation(0);
    // Four passes of 0.15 seconds go there, back, there and back, 0.6 in all. The count must be
    // even for the tag to end upright.
    Tween::LocalRotate(_coinTag, -30, 0.15f).SetLoops(4, LoopType::Yoyo).SetEase(Ease::InOutQuad);
}

void ToyItem::OpenBox() {
    Tween::Kill(_boxgiftParticle);
    _boxgiftParticle->SetActive(false);
    // A toy that was for sale had no stored data when Init looked, so it is fetched now.
    if (!toyData) toyData = Owned().GetToyData(toyDBData->id);
    // A bought toy is stored open, and still has to come out of its box.
    if (!Owned().OpenToy(toyDBData->id) && toyDBData->cost == 0) return;

    ShowRug(true);
    if (toyDBData->id == ALBUM_TOY_ID) OpenAlbumButton();
    // Comes before the box is hidden, since the effect's place is measured from the box's position
    // and bounds.
    PlayOpeningEffect();
    // The breathing loop has no end of its own, so it has to be killed.
    Tween::Kill(_boxSpriteRenderer->Object());
    _boxSpriteRenderer->Object()->SetActive(false);
    _coinTag->SetActive(false);

    pivot->SetActive(true);
    // Sorting, idle animation and input pass to the toy at the end of the growth, so it cannot be
    // pressed as an ordinary toy while it is still growing out of the box.
    Tween::Scale(pivot, 1, 0.5f).From(0).SetEase(Ease::OutBack, 1.05f).OnComplete(this, [this] {
        _boxSortingGroup->Object()->SetActive(false);
        SetSortingGroupToy(true);
        ContentSelectTouchManager::Instance()->NavMeshRebuild();
        Idle();
        SetupDefalutUserInput();
    });
}

void ToyItem::OpenIfBoxed() {
    // A toy for sale shows a box too, but has no stored data, and that test keeps it from being
    // opened without payment.
    if (toyData && _boxSpriteRenderer && _boxSpriteRenderer->Object()->IsActive()) OpenBox();
}

void ToyItem::OpenAlbumButton() {
    const auto hud = UIManager::Instance()->AbsoluteUI;
    hud->OpenAlbum(false);
    Tween::DelayedCall(hud, 1, [hud] {
        const auto sparkle = PlayEffect("contents_select/34_mini_sparkle", hud->AlbumIconPosition());
        if (!sparkle) return;
        // Hung below the icon and then set to its origin, so the sparkle moves along with the
        // icon.
        sparkle->SetParent(hud->AlbumIconTransform(), Keep::Local);
        sparkle->SetLocalPosition({0, 0});
    });
}

void ToyItem::PlayOpeningEffect() {
    // The middle of the box's upper edge, for an origin at its centre: a box at y = 3 that is 2
    // high gives y = 4.
    const Vec2 lid = _boxSpriteRenderer->Object()->Position() + Vec2(0, _boxSpriteRenderer->Bounds().Size().y / 2);
    const auto effect = PlayEffect(
        IsFinalReward(mapToy) ? "contents_select/19_mini_light_tail" : "contents_select/04_mini_spread_burst", lid,
        "contents_giftbox_open");
    if (IsFinalReward(mapToy)) Extension::Play("hidden_box_particle");
    if (mapToy == TOY_TYPE::ballmachine) {
        if (effect) effect->Child(0)->SetLocalScale(0.8f);
        Extension::Play("narr_kitten_69");
    }
}

void ToyItem::SetupDefalutUserInput() {
    _userInput->waitsForTap = false;
    // Also removes the box's tap handler, which would otherwise run OpenBox or Buy on a release.
    _userInput->RemoveAllListeners();
    _userInput->onPress.Add(this, &ToyItem::OnPress);
    _userInput->onRelease.Add(this, &ToyItem::OnRelease);
    _userInput->SetEnabled(true);
    // Empty for a toy that never showed a box in this session of the object; its collider was not
    // changed and stays as it is. The train's area comes last, so it wins over the restored one.
    if (_ownTouchArea) SetTouchArea(*_ownTouchArea);
    if (mapToy == TOY_TYPE::train) SetTouchArea(TRAIN_TOUCH_AREA);
    InputManager::Instance()->SortByZOrder();
}

void ToyItem::OnPress(Ref<UserInput>) {
    // A ridden toy does not swell, because its cats hang below it and would be scaled along.
    if (!IsEmptyAll()) return;
    Tween::Kill(Object());
    Tween::Scale(Object(), SWOLLEN, 0.3f).From(1).SetEase(Ease::InOutQuad);
    Extension::Play("contents_tool_select");
}

// Say an empty toy has grown to 1.05 and a cat gets on before the release: the toy is no longer
// empty, but its scale is not 1, so it still springs back, without the squash.
void ToyItem::OnRelease(Ref<UserInput>) {
    // A cat may have got on since the press, and the toy must not stay swollen under it.
    if (IsEmptyAll() || Object()->LocalScale() != Vec2(1, 1)) SpringBack(IsEmptyAll() && IsTouchInside());
    if (mapToy == TOY_TYPE::balloon) ContentSelectTouchManager::Instance()->SetDrag(true);
}

void ToyItem::SpringBack(bool squash) {
    Tween::Kill(Object());
    Tween::Scale(Object(), 1, 0.25f).SetEase(Ease::Linear);
    // Starts after 0.05 seconds and ends at 0.2, within the 0.25 of the even return. Both aim at
    // 1, so the height ends there whichever writes last.
    if (squash) Tween::ScaleY(Object(), 1, 0.15f).SetEase(Ease::OutBack, 20).SetDelay(0.05f);
}

void ToyItem::Idle() {
    for (const auto& skeleton : pivot->GetComponentsInChildren<SkeletonAnimation>()) {
        // Skeletons below the pivot without such an animation are passed over and keep what they
        // play.
        if (skeleton->HasAnimation("idle")) skeleton->SetAnimation(0, "idle", true);
    }
}

void ToyItem::SetUserInputInteraction(bool active) {
    if (_userInput) _userInput->SetEnabled(active);
}

void ToyItem::SetOnOffer(bool offered) {
    // Has no effect before InitSeats has set the table row, on a toy without a price, or once
    // ConfirmToyItem returns true, so an owned toy's input is not switched off from here.
    if (!toyDBData || toyDBData->cost <= 0 || Owned().ConfirmToyItem(toyDBData->id)) return;
    _coinTag->SetActive(offered);
    SetUserInputInteraction(offered);
}

void ToyItem::BoxBounceLoop(bool active) {
    if (!_boxSpriteRenderer) return;
    const auto box = _boxSpriteRenderer->Object();
    Tween::Kill(box);
    // The killed loop leaves the box at some size between 1 and 1.05. Without the reset the next
    // loop would breathe from there.
    box->SetLocalScale(1);
    if (active) Tween::Scale(box, SWOLLEN, 1).SetLoops(-1, LoopType::Yoyo);
}

// Exactly one of the two groups is enabled after each call, so box and toy are not sorted by both
// at once.
void ToyItem::SetSortingGroupToy(bool active) {
    _toySortingGroup->SetEnabled(active);
    _boxSortingGroup->SetEnabled(!active);
}

bool ToyItem::OnPlay(Ref<CatModel> cat) {
    const auto seats = GetInteractionEmpty();
    if (!seats) return false;
    // The cat is told of its seat group before it gets on. When no group has a free seat, false is
    // returned and the cat is left untouched.
    cat->CatModelPlayController()->ReadyToy(seats);
    seats->OnPlay(cat);
    return true;
}

Ref<ToyInteraction> ToyItem::GetInteractionEmpty() const {
    // Takes the groups in list order, so a later one gets cats once those before it have no free
    // seat.
    const auto found = std::ranges::find_if(_interactions, [](const auto& seats) { return seats->IsEmptyAny(); });
    return found == _interactions.end() ? nullptr : *found;
}

int ToyItem::GetInteractionIndex(const ToyInteraction* interaction) const {
    // Compares plain pointers, because a group asks with its own this. The index chooses the
    // seated scale on the sunbed, so the order of the list matters.
    const auto found = std::ranges::find(_interactions, interaction, &Ref<ToyInteraction>::Get);
    return found == _interactions.end() ? -1 : static_cast<int>(found - _interactions.begin());
}

// Compares full groups with all groups. With no groups at all it is 0 == 0, so the toy counts as
// full and, by IsEmptyAll, as empty too.
bool ToyItem::IsFullAll() const { return PassengerCount() == std::ssize(_interactions); }

bool ToyItem::IsEmptyAll() const {
    return std::ranges::all_of(_interactions, [](const auto& seats) { return seats->IsEmptyAll(); });
}

bool ToyItem::IsEmptyAny() const { return static_cast<bool>(GetInteractionEmpty()); }

int ToyItem::PassengerCount() const {
    // Counts full groups, not cats: two groups of two seats with three cats give 1.
    return static_cast<int>(std::ranges::count_if(_interactions, [](const auto& seats) { return seats->IsFull(); }));
}

void ToyItem::CompulsionIdle() {
    for (const auto& seats : _interactions) seats->CompulsionIdle();
}

// The toy's own position serves when no point was assigned, and the start point below falls back
// in the same way.
Vec2 ToyItem::PointPosition() const { return (_pointTransform ? _pointTransform : Object())->Position(); }

Vec2 ToyItem::StartPointPosition() const {
    return (_startPointTransform ? _startPointTransform : Object())->Position();
}

}  // namespace Tuvani::Velvetpaw
