/*
 * Runs one cat through its stages of life by swapping the model and the components that belong to
 * the saved level. Each swap goes the same way: the old stage is dropped, the template for the new
 * level is loaded under this object, and then the components of that stage are initialised. The
 * component pointers that are set tell which stage is showing, so they can lag behind catData
 * until Refresh or LevelUp catches up. Calls about toys and balloons reach components that only a
 * grown cat has.
 */
#include "world/cats/cat_model.h"

#include "data/game_data.h"
#include "data/user_control.h"
#include "engine/physics/collider.h"
#include "engine/render/sorting_group.h"
#include "engine/resources/resources.h"
#include "foundation/common/d_common.h"
#include "foundation/input/user_input.h"
#include "hud/absolute_ui.h"
#include "hud/ui_manager.h"
#include "world/cats/cat_baby_model.h"
#include "world/cats/cat_egg_model.h"
#include "world/cats/cat_model_collision.h"
#include "world/cats/cat_model_play_controller.h"
#include "world/content_select_manager.h"
#include "world/tutorial/content_select_tutorial.h"

namespace Tuvani::Velvetpaw {
namespace {

const char* StageName(const CatData& cat) {
    if (cat.level == EGG_LEVEL) return "egg";
    if (cat.level == BABY_LEVEL) return "baby";
    return cat.type == CAT_TYPE::pompitto ? "pompitto" : "cat";
}

}  // namespace

REGISTER_COMPONENT(CatModel);

void CatModel::Describe(Fields& fields) { fields("box", _box)("sortingGroup", sortingGroup)("UserInput", UserInput); }

void CatModel::Init(Ref<CatData> data) {
    catData = data;
    Object()->SetName(fmt::format("cat_{}", Type()));
    if (!IsPompitto()) dbCatData = &GameData::Instance()->GetDBCatData(Type());
    OnChangePrefabs();
    SetSortingOrder(ContentSelectManager::TransparencySortIndex);
}

void CatModel::Release() {
    if (_eggModel) _eggModel->Release();
    if (_babyModel) _babyModel->Release();
    if (_catModelCollision) _catModelCollision->Release();
    if (_catModelPlayController) _catModelPlayController->Release();
}

void CatModel::OnChangePrefabs() {
    LoadPrefabs();
    Ready();
}

// Empties the egg and baby pointers as it destroys them, because Ready picks the stage by testing
// them; a stale egg pointer would be initialised again in place of the baby. On the first load
// there is no model yet, and nothing happens.
void CatModel::DropStage() {
    if (!_catgo) return;
    Release();
    Destroy(std::exchange(_eggModel, {}));
    Destroy(std::exchange(_babyModel, {}));
    _catgo->SetActive(false);  // or both stages would be drawn in this frame
    Destroy(_catgo);
}

void CatModel::LoadPrefabs() {
    DropStage();
    _catgo = Instantiate(Resources::Template(fmt::format("Prefabs/Cat/{}", StageName(*catData))), Object());
    CatObject = _catgo->GetComponent<Velvetpaw::CatObject>();

    if (catData->level == EGG_LEVEL) {
        _eggModel = Object()->AddComponent<Velvetpaw::CatEggModel>();
    } else if (catData->level == BABY_LEVEL) {
        _babyModel = Object()->AddComponent<Velvetpaw::CatBabyModel>();
    } else {
        // The search takes in inactive children, so the template may hold the senses switched off;
        // they are switched on here.
        _catModelCollision = _catgo->GetComponentInChildren<Velvetpaw::CatModelCollision>(Include::Inactive);
        _catModelCollision->Object()->SetActive(true);
        Destroy(UserInput);  // grown cats are picked up by the world's touch manager
    }
}

void CatModel::Ready() {
    if (_eggModel) return _eggModel->Init(this);
    if (_babyModel) return _babyModel->Init(this);
    // The controller comes before the senses, whose per-frame step reads it through this cat.
    _catModelPlayController = Object()->AddComponent<Velvetpaw::CatModelPlayController>();
    _catModelPlayController->Init(this);
    _catModelCollision->Init(this);
}

void CatModel::LevelUp() {
    UserControl::UserData().userCatData.CatLevelUp(Type());
    OnChangePrefabs();
    UIManager::Instance()->AbsoluteUI->Refresh();
}

void CatModel::Refresh() {
    if (catData->level == EGG_LEVEL) return _eggModel->Refresh();
    // Only a baby whose saved level has become grown goes on. A later Refresh stops here, since
    // the swap emptied _babyModel, so the joy is not started twice.
    if (catData->level != GROWN_LEVEL || !_babyModel) return;

    OnChangePrefabs();
    if (Type() != GameData::Instance()->DoorCat()) return _catModelPlayController->SetStatus(CAT_STATUS::joy);

    // It waits for the house to lead it to the garden door.
    _catModelCollision->Release();
    // Stop keeps the cat's own behaviour from running, so the looping joy set directly on the
    // skeleton stays.
    _catModelPlayController->SpineControllerActive(true);
    Skeleton()->SetAnimation(0, "joy", true);
}

void CatModel::SetInteraction(bool active) { _box->SetEnabled(active); }

void CatModel::SetSortingOrder(int value) { sortingGroup->sortingOrder = value; }

void CatModel::QuitToy() {
    _catModelCollision->Reset();
    _catModelPlayController->QuitToy();
    if (!ContentSelectTutorial::IsTutorial() && !_catModelCollision->StopUpdate) SetInteraction(true);
}

void CatModel::VisibleFade(bool show, float duration) {
    for (const auto& skeleton : Object()->GetComponentsInChildren<SkeletonAnimation>()) {
        Tween::Fade(skeleton, show ? 1 : 0, duration);
    }
}

bool CatModel::ConfirmCanShowBalloon() const { return _catModelPlayController->ConfirmCanShowBalloon(); }

}  // namespace Tuvani::Velvetpaw
