#pragma once

#include "data/saved/user_cat_data.h"
#include "world/cats/cat_object.h"

namespace engine {
class BoxCollider;
class SortingGroup;
}  // namespace engine

namespace Zelva {
class UserInput;
}

namespace Tuvani::Velvetpaw {

class CatBabyModel;
class CatEggModel;
class CatModelCollision;
class CatModelPlayController;
struct DBCatData;

/// One cat in the house or the garden. It shows the model of its stage of life (egg, baby or grown) and adds the
/// components that run that stage.
class CatModel : public Component {
public:
    static constexpr float DEFAULT_CAT_SCALE = 0.45f;
    static constexpr float DEFAULT_POMPITTO_SCALE = 0.53f;
    /// The skeleton's local y when a grown cat's feet are on the floor.
    static constexpr float STANDING_HEIGHT = 0.5f;
    /// Seconds in which one of its animations fades into the next.
    static constexpr float DEFAULT_MIX = 0.1f;

    void Describe(Fields& fields) override;

    void Init(Ref<CatData> data);
    void Release();
    void OnChangePrefabs();
    /// The egg hatches.
    void LevelUp();
    /// Catches up with the saved level.
    void Refresh();

    /// Switches the touch box.
    void SetInteraction(bool active);
    Ref<BoxCollider> TouchBox() const { return _box; }
    void SetSortingOrder(int value);
    /// A toy has let it go.
    void QuitToy();
    void VisibleFade(bool show, float duration);
    bool ConfirmCanShowBalloon() const;

    CAT_TYPE Type() const { return catData->type; }
    bool IsPompitto() const { return Type() == CAT_TYPE::pompitto; }
    /// The grown model is loaded, which is a moment later than the saved level says so.
    bool IsGrown() const { return static_cast<bool>(_catModelPlayController); }
    /// The scale of its skeleton while it is free.
    float DefaultScale() const { return IsPompitto() ? DEFAULT_POMPITTO_SCALE : DEFAULT_CAT_SCALE; }
    Ref<SkeletonAnimation> Skeleton() const { return CatObject->SkeletonAnimation; }

    // Each is empty in the other stages.
    Ref<Velvetpaw::CatEggModel> CatEggModel() const { return _eggModel; }
    Ref<Velvetpaw::CatBabyModel> CatBabyModel() const { return _babyModel; }
    Ref<Velvetpaw::CatModelPlayController> CatModelPlayController() const { return _catModelPlayController; }
    Ref<Velvetpaw::CatModelCollision> CatModelCollision() const { return _catModelCollision; }

    Ref<CatData> catData;
    const DBCatData* dbCatData = nullptr;  ///< null for Pompitto
    Ref<Velvetpaw::CatObject> CatObject;
    Ref<SortingGroup> sortingGroup;
    Ref<Zelva::UserInput> UserInput;  ///< the egg's; gone once it is grown
    bool IsActiveToy = false;         ///< it belongs to a toy, which sets and clears this

private:
    void LoadPrefabs();
    void DropStage();
    void Ready();

    Ref<Velvetpaw::CatEggModel> _eggModel;
    Ref<Velvetpaw::CatBabyModel> _babyModel;
    Ref<Velvetpaw::CatModelPlayController> _catModelPlayController;
    Ref<Velvetpaw::CatModelCollision> _catModelCollision;
    Ref<BoxCollider> _box;
    Ref<SceneObject> _catgo;
};

}  // namespace Tuvani::Velvetpaw
