#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/define.h"
#include "engine/tween/tween.h"

namespace engine {
class SkeletonAnimation;
}

namespace Tuvani::Velvetpaw {

class CatModel;
class ToyItem;

/// How a cat reaches its seat. `Jump` leaps there and then belongs to the seat; `Hop` belongs to it from the start;
/// `Glide` closes in on a seat that may be moving, while only its skeleton hops.
BOOST_DEFINE_ENUM_CLASS(Boarding, Jump, Hop, Glide)

/// A group of seats on a toy, and the ride that a cat takes in one of them:
///
///     OnPlay:  InputPivot, CatSetup, the way to the seat, OnSeated
///     OnStop:  Unseat, JumpOff (and later OnLanded), OnEmptied if it was the last
///     CatOut:  PopPivot, ToySoundStop and OnEmptied if it was the last
///
/// A special toy overrides the steps in which it differs.
class ToyInteraction : public Component {
public:
    void Describe(Fields& fields) override;

    /// Frees all seats.
    virtual void Init(Ref<Velvetpaw::ToyItem> toyItem);
    /// The cat gets on. One that finds no free seat walks on.
    virtual void OnPlay(Ref<CatModel> cat);
    /// The cat jumps off.
    virtual void OnStop(Ref<CatModel> cat);
    virtual bool IsFull() const;
    virtual bool IsEmptyAll() const;
    virtual bool IsEmptyAny() const;
    virtual int GetEmptyCount() const;
    virtual void CatIn(Ref<CatModel> cat) {}
    /// The cat is taken off, also on its way to the seat. The caller puts it somewhere else.
    virtual void CatOut(Ref<CatModel> cat);
    virtual void CatSetup(Ref<CatModel> cat);
    virtual void ToySoundPlay(Ref<CatModel> cat);
    virtual void ToySoundStop(Ref<CatModel> cat);
    virtual void ToyAnimationPlay();
    /// Plays the table's animation as often as the table says, and then ends the ride.
    virtual void CatAnimationPlay(Ref<CatModel> cat);
    virtual void ToyParticle(Ref<CatModel> cat);
    virtual void Release() {}
    /// A carried cat hovers over the seats, and has moved on.
    virtual void ToyDragScale();
    virtual void ToyDragScaleRelease();

    /// Gives the cat the first free seat. -1 when there is none.
    int InputPivot(Ref<CatModel> cat);
    /// Frees the cat's seat, if it has one, and ends its way there.
    void PopPivot(Ref<CatModel> cat);
    // Each of these gives -1 when there is no such seat.
    int GetEmptyPivotIndex() const;
    int GetHavePivotIndex() const;
    int GetPivotIndex(Ref<SceneObject> pivot) const;
    int SeatOf(Ref<CatModel> cat) const;
    /// The cat that hangs below that seat; empty while it still jumps there.
    Ref<CatModel> GetCatModel(int index) const;
    /// Every cat that hangs below a seat jumps off.
    void StopAll();

    /// The scale of its skeleton while it sits.
    float GetCatScale(Ref<CatModel> cat) const;
    void CharacterFlip(Ref<CatModel> cat);
    /// Mirrored, it faces right. This ends its animation.
    void SetFlip(Ref<CatModel> cat, bool flip);
    void CompulsionIdle();

    Ref<Velvetpaw::ToyItem> ToyItem;

protected:
    /// The cat has reached its seat: sounds, facing, both animations and effects start.
    virtual void OnSeated(Ref<CatModel> cat, int seat);
    /// A seat has become free, in whichever way.
    virtual void OnSeatFreed(int seat) {}
    /// The last cat has left or was taken off: the toy comes to rest.
    virtual void OnEmptied() { CompulsionIdle(); }
    /// The cat is back on the floor, and walks on.
    virtual void OnLanded(Ref<CatModel> cat);

    /// Takes the cat to the seat that InputPivot gave it, and then calls OnSeated.
    void Board(Ref<CatModel> cat, int seat);
    /// Frees its seat and hands it back to the world where it is, growing to its free size.
    void Unseat(Ref<CatModel> cat);
    /// Leaps to the quit point, and then calls OnLanded.
    void JumpOff(Ref<CatModel> cat);

    TOY_TYPE ToyType() const;
    /// The cats' animation on this toy, and how often it plays.
    const std::string& RideAnimation() const;
    int RideCount() const;
    void LoopRideAnimation(Ref<CatModel> cat) const;
    /// "contents_tool_swing" and "contents_cat_swing".
    std::string ToySoundKey() const;
    std::string CatSoundKey(Ref<CatModel> cat) const;
    /// Plays a sound where the seats are.
    void PlayHere(const std::string& soundKey) const;

    Ref<SceneObject> _quitPivot;
    std::vector<Ref<SceneObject>> _pivots;  ///< the seats
    std::vector<Ref<SkeletonAnimation>> _skeletonAnimations;
    Ref<SceneObject> _dragScaleGO;
    float _dragScale = 1.05f;
    Boarding _boarding = Boarding::Jump;
    std::optional<bool> _flip;  ///< the facing of all its cats, in place of the toy's usual one
    float _quitSpread = 0.15f;  ///< cats land this far to either side of the quit point
    float _quitJump = 1;        ///< the height of their leap

private:
    struct Seat {
        Ref<CatModel> cat;  // from the moment it sets off
        Tween way;
        Ref<SceneObject> sleepEffect;
    };

    bool FacesRight(Ref<CatModel> cat) const;
    Tween MoveToSeat(Ref<CatModel> cat, Ref<SceneObject> pivot);
    void SplashDrink(Ref<CatModel> cat);

    std::vector<Seat> _seats;
};

}  // namespace Tuvani::Velvetpaw
