#pragma once

#include <vector>

#include "data/define.h"
#include "foundation/singleton/singleton.h"

namespace Tuvani::Velvetpaw {

class DecoItem;
class ToyItem;
struct ToyData;

/// The toys and decorations of the house or the garden. A scene places "Prefabs/ToyManager", which lists all that
/// stand anywhere in that scene, in hierarchy order.
class ToyManager : public Singleton<ToyManager> {
public:
    /// Shows every toy as the player owns it.
    void Init();
    void Release();
    /// Brings the combining toy's recipe card up to date.
    void Refresh();
    /// That toy was gained, opened or lost.
    void TargetRefresh(TOY_TYPE type);

    /// Empty when the toy stands in the other world.
    Ref<ToyItem> GetToyItem(TOY_TYPE type) const;
    Ref<ToyItem> GetToyItem(int id) const;
    /// Draws a toy for a cat to wish for: mostly one of this world with a free seat. Empty when there is none.
    Ref<ToyData> GetVacancyToyItem() const;

    /// Switches the touch of the owned toys.
    void ToyInteraction(bool active);
    /// Switches the touch of the gift boxes.
    void OpenBoxInteraction(bool active);
    /// Opens or shuts the sale of the other toys.
    void SetToysOnOffer(bool offered);
    void DecoInterction(bool active);
    /// Every toy comes to rest, whoever rides it.
    void SetCompulsionIdle();

private:
    void Awake() override;

    std::vector<Ref<ToyItem>> _toyItems;
    std::vector<Ref<DecoItem>> _decoItems;
};

}  // namespace Tuvani::Velvetpaw
