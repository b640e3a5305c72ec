#pragma once

#include <vector>

#include "foundation/library.h"

namespace engine {
class Collider;
}

namespace Tuvani::Velvetpaw {

class CatModel;
class ToyInteraction;

/// A grown cat's sense of what is near. Now and then it sends the cat to a toy that it passes, and it makes two free
/// cats that come close greet each other.
class CatModelCollision : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<CatModel> catModel);
    void Release() { _compositeDisposable.Dispose(); }
    /// Starts a new wait for the next toy.
    void Reset();
    /// Switches the sense of toys. Off also forgets the friend.
    void SetObservable(bool active);

    void SetFriendCat(Ref<CatModel> friendCat) { FriendCat = friendCat; }
    /// Forgets the friend, and meets nobody for a while.
    void ReleaseFriendCat();
    /// The collider's cat, if it is free to be met.
    Ref<CatModel> GetCheckCatModel(Ref<Collider> collider) const;
    bool ConfirmFriendMotion(Ref<CatModel> model) const;

    Ref<CatModel> FriendCat;  ///< the cat that it is meeting
    bool BlockFriendCollision = false;
    bool StopUpdate = false;  ///< toys are not sensed

private:
    Ref<ToyInteraction> SensedSeats(Ref<Collider> other) const;
    void OnToyEnter(Ref<Collider> other);
    void OnCatEnter(Ref<Collider> other);
    void WaitForToy();

    Ref<Collider> _toyCollider2D;
    Ref<Collider> _catCollider2D;
    Ref<CatModel> _catModel;
    std::vector<Ref<ToyInteraction>> _toyInteractionList;  // of the toys that it touches
    Subscriptions _compositeDisposable;
    float _toytime = 0;
    float _limitTime = 0;
    float _friendcloseTime = 0;
};

}  // namespace Tuvani::Velvetpaw
