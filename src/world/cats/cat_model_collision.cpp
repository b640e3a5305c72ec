/*
 * Watches two trigger colliders of a grown cat, one for toys and one for other cats, and turns
 * what they touch into orders for the play controller. Toys are gathered in a list while they are
 * touched, and a timer that runs only while the cat is free picks one of them. Two free cats that
 * touch are both sent to points beside their middle with the same greeting. Having a friend makes
 * a cat count as busy, which keeps a toy or a third cat from breaking into the meeting.
 */
#include "world/cats/cat_model_collision.h"

#include "engine/physics/collider.h"
#include "toys/toy_interaction.h"
#include "toys/toy_item.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_play_controller.h"
#include "world/touch/touch_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr const char* CAT_SENSOR_LAYER = "velvetpaw_catCollision";
constexpr int SHORTEST_TOY_WAIT = 30;  // seconds
constexpr int LONGEST_TOY_WAIT = 49;
constexpr float FRIEND_COOL_DOWN = 10;
constexpr Vec2 GREETING_GAP{0.5f, 0};  // to each side
constexpr std::array GREETINGS{CAT_STATUS::talk, CAT_STATUS::dance, CAT_STATUS::joy};

/// These lead somewhere or start something, which is for the child to decide.
constexpr std::array TOYS_FOR_THE_CHILD{TOY_TYPE::dressroom, TOY_TYPE::combine, TOY_TYPE::studio, TOY_TYPE::kitchen,
                                        TOY_TYPE::balloon};

bool IsOnLayer(Ref<Collider> collider, std::string_view layer) {
    return collider->Object()->GetLayer().Name() == layer;
}

}  // namespace

REGISTER_COMPONENT(CatModelCollision);

void CatModelCollision::Describe(Fields& fields) {
    fields("toyCollider2D", _toyCollider2D)("catCollider2D", _catCollider2D);
}

void CatModelCollision::Init(Ref<CatModel> catModel) {
    _catModel = catModel;
    _toyCollider2D->onTriggerEnter.Add(this, &CatModelCollision::OnToyEnter);
    // SensedSeats gives an empty reference while StopUpdate is set, so this then removes nothing;
    // SetObservable has already cleared the list.
    _toyCollider2D->onTriggerExit.Add(
        this, [this](Ref<Collider> other) { std::erase(_toyInteractionList, SensedSeats(other)); });

    _compositeDisposable += _catCollider2D->onTriggerEnter.Add(this, &CatModelCollision::OnCatEnter);
    _compositeDisposable += Stream::EveryUpdate(this, [this] {
        WaitForToy();
        if (_friendcloseTime > 0) _friendcloseTime -= Time::Delta();
    });
    Reset();
}

void CatModelCollision::Reset() {
    _toytime = 0;
    _limitTime = Random::Range(SHORTEST_TOY_WAIT, LONGEST_TOY_WAIT + 1);
}

void CatModelCollision::SetObservable(bool active) {
    StopUpdate = !active;
    if (active) return;
    Reset();
    ReleaseFriendCat();
    _toyInteractionList.clear();
}

Ref<ToyInteraction> CatModelCollision::SensedSeats(Ref<Collider> other) const {
    if (StopUpdate || !IsOnLayer(other, TouchManager::LAYER_TARGET_B)) return {};
    return other->GetComponent<ToyInteraction>();
}

void CatModelCollision::OnToyEnter(Ref<Collider> other) {
    const Ref<ToyInteraction> seats = SensedSeats(other);
    if (!seats || !seats->ToyItem || std::ranges::count(_toyInteractionList, seats) > 0) return;
    if (std::ranges::count(TOYS_FOR_THE_CHILD, seats->ToyItem->mapToy) == 0) _toyInteractionList.push_back(seats);
}

void CatModelCollision::WaitForToy() {
    const auto controller = _catModel->CatModelPlayController();
    if (StopUpdate || !controller->ConfirmCollisionToy()) return;
    _toytime += Time::Delta();
    // A wait that has run out with no toy near stays due: with a limit of 40, a cat that touches
    // its first toy after 55 free seconds sets off in the next update. If the toy drawn is full,
    // the wait starts over all the same.
    if (_toytime <= _limitTime || _toyInteractionList.empty()) return;

    const Ref<ToyItem> toy = Random::Pick(_toyInteractionList)->ToyItem;
    if (toy->IsEmptyAny()) controller->GoToToy(toy);
    Reset();
}

void CatModelCollision::ReleaseFriendCat() {
    FriendCat = nullptr;
    _friendcloseTime = FRIEND_COOL_DOWN;
}

bool CatModelCollision::ConfirmFriendMotion(Ref<CatModel> model) const {
    // The cool-down is this object's own, whichever cat is passed in.
    if (_friendcloseTime > 0 || !model->IsGrown()) return false;
    // This rules out a halted cat too, which would slide to the meeting in its pose.
    const auto controller = model->CatModelPlayController();
    return controller->ConfirmCollisionToy() && controller->CAT_STATUS != CAT_STATUS::hunt;
}

Ref<CatModel> CatModelCollision::GetCheckCatModel(Ref<Collider> collider) const {
    const auto cat = collider->Object()->GetComponentInParent<CatModel>();
    return cat && ConfirmFriendMotion(cat) ? cat : nullptr;
}

void CatModelCollision::OnCatEnter(Ref<Collider> other) {
    // FriendMotion gives both cats a friend, so when the other cat's sensor reports the same
    // contact, this test fails and no second greeting starts.
    if (BlockFriendCollision || !IsOnLayer(other, CAT_SENSOR_LAYER) || !ConfirmFriendMotion(_catModel)) return;
    const Ref<CatModel> friendCat = GetCheckCatModel(other);
    if (!friendCat || friendCat == _catModel) return;

    const CAT_STATUS greeting = Random::Pick(GREETINGS);
    // Cats at x 2 and x 4 have their middle at 3, so the friend walks to 2.5 and this cat to 3.5.
    const Vec2 middle = (_catModel->Object()->Position() + friendCat->Object()->Position()) / 2.0f;
    friendCat->CatModelPlayController()->FriendMotion(_catModel, middle - GREETING_GAP, greeting);
    _catModel->CatModelPlayController()->FriendMotion(friendCat, middle + GREETING_GAP, greeting);
}

}  // namespace Tuvani::Velvetpaw
