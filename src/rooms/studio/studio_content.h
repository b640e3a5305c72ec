#pragma once

#include <map>
#include <set>
#include <vector>

#include "data/define.h"
#include "rooms/studio/studio_catalogue.h"

namespace engine {
class Sprite;
}

namespace Tuvani::Velvetpaw {

class StudioCapture;
class StudioItem;
class StudioScrollUI;

/// The studio's stage: what the child has chosen, and the objects that stand for it. Nothing of it is saved.
class StudioContent : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    void Release();

    /// A tap on an entry: it changes the background, or puts a thing on the stage, or takes it off again.
    void StudioChange(StudioType type, int index);
    /// Whether that entry is on the stage.
    bool Confirm(StudioType type, int index) const { return GetList(type).contains(index); }
    const std::set<int>& GetList(StudioType type) const { return UserStudioDictionary.at(type); }
    Ref<StudioItem> GetItem(StudioType type, int index) const;

    /// Ends the decorating: the cats pose, and the camera comes up.
    void OnCapture();

    /// The child's grown cats, the guide first. A cat's index is its position here.
    std::vector<CAT_TYPE> userCatDataList;
    bool IsCaptured = false;

private:
    void Setup();
    void SetItem(StudioType type, int index);
    void SetItemRemove(StudioType type, int index);
    void ChangeBackground(int index);
    void PlaceItem(StudioType type, int index);
    void OnCharacterPose();

    Ref<StudioScrollUI> _studioUI;
    Ref<Sprite> _bg1;  // the settled background
    Ref<Sprite> _bg2;  // the one that grows over it
    Ref<StudioCapture> _studioCapture;
    Ref<SceneObject> _itemPivot;
    Ref<StudioItem> _instanceItem;
    std::vector<Ref<SceneObject>> _particles;

    std::map<StudioType, std::set<int>> UserStudioDictionary;
    std::vector<Ref<StudioItem>> _itemList;
};

}  // namespace Tuvani::Velvetpaw
