#pragma once

#include "foundation/singleton/singleton.h"
#include "world/scene_change_data.h"

namespace Tuvani::Velvetpaw {

class CatModel;
class ContentSelect;
class ToyItem;

/// Outlives the scenes: knows which world is loaded, carries the hand-over record and sends cats to toys.
class ContentSelectManager : public PersistentSingleton<ContentSelectManager> {
public:
    /// The sorting order of a cat that walks free.
    static constexpr int TransparencySortIndex = 2;

    void SetContentSelect(Ref<ContentSelect> contentSelect);
    /// `HOUSE_WORLD` or `GARDEN_WORLD`.
    int CurrentContentSelectIndex() const { return _currentContentSelectIndex; }

    /// Picking up cats and dragging the camera.
    void SetTouchInteraction(bool active);
    /// The same, and also the camera's gliding, the cats' balloons and the litter.
    void SetInteraction(bool active);

    void SceneChange(const std::string& scenename);
    /// The cat walks to the toy, is carried there if it is far, or travels to the other world.
    void CatSelectToy(Ref<CatModel> catModel, TOY_TYPE toyType);
    /// From the garden to that cat in the house.
    void CatSelectFromCatPopup(CAT_TYPE catType);
    /// Puts the cat on the toy, or lets it go when no seat is free.
    void OnToyPlay(Ref<ToyItem> toyItem, Ref<CatModel> catModel);
    Task WaitForSound(std::string key);

    Ref<ContentSelect> CurrentContentSelect;
    Velvetpaw::SceneChangeData SceneChangeData;

private:
    Task CarryToToy(Ref<CatModel> cat, Ref<ToyItem> toy);

    int _currentContentSelectIndex = HOUSE_WORLD;
};

/// The name of the house's or the garden's scene.
const char* WorldSceneName(int world);

}  // namespace Tuvani::Velvetpaw
