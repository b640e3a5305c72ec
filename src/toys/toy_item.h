#pragma once

#include <optional>
#include <vector>

#include "data/saved/content_select_data.h"

namespace engine {
class SortingGroup;
class Sprite;
class WorldText;
}  // namespace engine

namespace Zelva {
class UserInput;
}

namespace Tuvani::Velvetpaw {

class CatModel;
class ToyInteraction;

/// A toy in the house or the garden. Until the player has it, it is hidden or for sale; then it waits in a gift box;
/// once open, it bounces when tapped and cats ride in its seats. docs/toys.md says how to add one.
class ToyItem : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows it as the player owns it. It runs again whenever that changes.
    virtual void Init();
    virtual void OpenBox();
    virtual void OnPress(Ref<UserInput> userInput);
    virtual void OnRelease(Ref<UserInput> userInput);
    virtual void Idle();
    virtual void Release() {}
    virtual void Refresh() {}

    /// Leads its touch to OnPress and OnRelease.
    void SetupDefalutUserInput();
    void SetUserInputInteraction(bool active);
    /// Puts up or takes down the price of a toy that is for sale. Without it, it cannot be bought.
    void SetOnOffer(bool offered);
    void BoxBounceLoop(bool active);
    void SetSortingGroupToy(bool active);

    /// Puts the cat in the first free seat. False when there is none.
    bool OnPlay(Ref<CatModel> cat);
    /// The first seat group with a free seat, if any.
    Ref<ToyInteraction> GetInteractionEmpty() const;
    /// -1 for a group of another toy.
    int GetInteractionIndex(const ToyInteraction* interaction) const;
    bool IsFullAll() const;
    bool IsEmptyAll() const;
    bool IsEmptyAny() const;
    /// The number of seat groups that are full.
    int PassengerCount() const;
    void CompulsionIdle();

    /// It is owned and out of its box.
    bool IsOpen() const { return toyData && toyData->IsOpen; }
    /// Beside the toy: where cats are called to, and put down after a visit to its scene.
    Vec2 PointPosition() const;
    /// Where a cat walks to before it takes a seat.
    Vec2 StartPointPosition() const;
    Ref<SceneObject> BoxGiftParticle() const { return _boxgiftParticle; }
    /// The box in use; empty while it has never shown one.
    Ref<Sprite> BoxSpriterenderer() const { return _boxSpriteRenderer; }

    TOY_TYPE mapToy = TOY_TYPE::none;
    Ref<SceneObject> pivot;                ///< the toy itself, with its seats
    Ref<ToyData> toyData;                  ///< empty while it is not owned
    const DBToyData* toyDBData = nullptr;  ///< set by Init

protected:
    /// Reads its table row and frees all seats: the part of Init that has nothing to do with owning it.
    void InitSeats();
    /// Unwraps it, if it is owned and still in its box.
    void OpenIfBoxed();
    /// The finger is on the toy.
    bool IsTouchInside() const;
    /// Returns to its size after a press, with a springy squash if `squash`.
    void SpringBack(bool squash);

    Ref<UserInput> _userInput;
    std::vector<Ref<ToyInteraction>> _interactions;
    bool _isInitialized = false;  ///< Init has found it open

private:
    void ShowForSale();
    void ShowGiftBox();
    void ShowOpen();
    void SetTouchArea(Rect area);
    /// Where the gift box is drawn, and the price tag, in the toy's space.
    Rect BoxArea() const;
    Rect TagArea() const;
    void ShowRug(bool show);
    void OnBoxTapped(void (ToyItem::*action)());
    void Buy();
    void RefusePurchase();
    void PlayOpeningEffect();
    void OpenAlbumButton();

    Ref<SceneObject> _pointTransform;
    Ref<SceneObject> _startPointTransform;
    Ref<SceneObject> _rug;
    Ref<SortingGroup> _toySortingGroup;
    Ref<SortingGroup> _boxSortingGroup;
    std::vector<Ref<Sprite>> _boxsSpriteRenderers;
    Ref<Sprite> _boxSpriteRenderer;
    Ref<SceneObject> _boxgiftParticle;
    Ref<SceneObject> _coinTag;
    Ref<WorldText> _priceText;
    Ref<Sprite> _priceIcon;  // shows what is in the box
    Subscription _boxTap;
    std::optional<Rect> _ownTouchArea;  // kept while the box and its price tag take the touch
};

}  // namespace Tuvani::Velvetpaw
