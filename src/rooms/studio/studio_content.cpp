/*
 * Keeps two records of the stage in step: the chosen indices of each kind, and the objects that
 * show them. A tap enters through StudioChange, which updates the set and has the matching object,
 * effect or background shown or removed. Cats and stickers are pooled items kept in _itemList,
 * while particles are ready-made objects switched on and off. OnCapture ends the decorating and
 * hands control to StudioCapture.
 */
#include "rooms/studio/studio_content.h"

#include "data/saved/user_data.h"
#include "data/user_control.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "foundation/effects/d_effect_manager.h"
#include "foundation/input/input_manager.h"
#include "foundation/pool/object_pool_extensions.h"
#include "rooms/studio/studio_capture.h"
#include "rooms/studio/studio_item.h"
#include "rooms/studio/studio_scroll_ui.h"
#include "services/sound/extension.h"
#include "world/content_select_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float BACKGROUND_FADE_SECONDS = 1.2f;
constexpr float BACKGROUND_GROW_SECONDS = 1;
constexpr float BACKGROUND_SPARKLE_TOP = 3.5f;

std::vector<CAT_TYPE> GrownCats() {
    std::vector<CAT_TYPE> cats;
    for (const CatData& cat : UserControl::UserData().userCatData.CatList) {
        if (cat.level == GROWN_LEVEL) cats.push_back(cat.type);
    }
    // False sorts before true, so pompitto leads and the others follow in the order of the enum.
    // Entries refer to cats by position, so the list must not be reordered while cats are on the
    // stage.
    std::ranges::sort(cats, {}, [](CAT_TYPE type) { return std::pair(type != CAT_TYPE::pompitto, type); });
    return cats;
}

}  // namespace

REGISTER_COMPONENT(StudioContent);

void StudioContent::Describe(Fields& fields) {
    fields("studioUI", _studioUI)("bg1", _bg1)("bg2", _bg2)("studioCapture", _studioCapture);
    fields("itemPivot", _itemPivot)("instanceItem", _instanceItem)("particles", _particles);
}

void StudioContent::Init() {
    Setup();
    _studioUI->Init();
    _studioCapture->Init();
}

void StudioContent::Release() {
    _studioUI->Release();
    _studioCapture->Release();
    DestroyAll(_instanceItem);
}

void StudioContent::Setup() {
    IsCaptured = false;
    // Each kind gets a set, even an empty one, because StudioChange and GetList use at, which
    // throws for a missing key.
    for (const StudioType type : EnumValues<StudioType>()) UserStudioDictionary[type] = {};
    // Written straight into the set, so the first background comes without a tween, sparkles or
    // sound.
    UserStudioDictionary[StudioType::back] = {0};
    userCatDataList = GrownCats();

    // When no cat came along, the guide stands in.
    const auto guest = std::ranges::find(userCatDataList, ContentSelectManager::Instance()->SceneChangeData.CatType);
    // In a list of pompitto and two others, a guest in third place gives index 2. The list must
    // hold at least one cat, since the index is looked up in it.
    StudioChange(StudioType::cat,
                 guest == userCatDataList.end() ? 0 : static_cast<int>(guest - userCatDataList.begin()));
}

// Backgrounds replace each other and can't be taken off: with {0} chosen, a tap on 3 leaves {3},
// and another tap on 3 changes nothing. The other kinds toggle, and several may be chosen at once.
void StudioContent::StudioChange(StudioType type, int index) {
    std::set<int>& chosen = UserStudioDictionary.at(type);
    if (!chosen.contains(index)) {
        if (type == StudioType::back) chosen.clear();
        chosen.insert(index);
        SetItem(type, index);
    } else if (type != StudioType::back) {
        SetItemRemove(type, index);
        chosen.erase(index);
        Extension::Play("studio_sticker_reset");
    }
}

// Backgrounds and particles never enter _itemList, so asking for one gives an empty reference, as
// does an item that isn't on the stage.
Ref<StudioItem> StudioContent::GetItem(StudioType type, int index) const {
    for (const Ref<StudioItem>& item : _itemList) {
        if (item->studioType == type && item->index == index) return item;
    }
    return {};
}

void StudioContent::SetItem(StudioType type, int index) {
    if (type == StudioType::back) {
        ChangeBackground(index);
    } else if (type == StudioType::particle) {
        _particles.at(index)->SetActive(true);
    } else {
        PlaceItem(type, index);
    }
    Extension::Play(StudioDB::PlacingSound(type, index));
}

void StudioContent::ChangeBackground(int index) {
    // A change that is still under way ends at once, or it would settle in the middle of this one.
    Tween::Kill(_bg2);
    Tween::Kill(_bg2->Object());
    // A picture still in _bg2 means the last change had not finished, so it becomes the base that
    // the new one grows over.
    if (_bg2->picture) _bg1->picture = _bg2->picture;

    _bg2->picture = StudioDB::GetSprite(fmt::format("studio_back_{}", index));
    _bg2->color.a = 0;
    _bg2->Object()->SetLocalScale({1, 0});
    // The fade must outlast the growth. At 1 second _bg1 takes over the picture, and at 1.2
    // seconds _bg2 is emptied; the other way round, _bg1 would receive the empty picture.
    Tween::Fade(_bg2, 1, BACKGROUND_FADE_SECONDS).OnComplete(this, [this] { _bg2->picture = {}; });
    Tween::ScaleY(_bg2->Object(), 1, BACKGROUND_GROW_SECONDS).OnComplete(this, [this] {
        _bg1->picture = _bg2->picture;
    });

    const Ref<SceneObject> sparkles = DEffectManager::Instance()->PlayInatantiate("studio/02_full_fly_up");
    Tween::LocalMoveY(sparkles, BACKGROUND_SPARKLE_TOP, BACKGROUND_GROW_SECONDS);
}

void StudioContent::PlaceItem(StudioType type, int index) {
    const Ref<StudioItem> item = Spawn(_instanceItem, _itemPivot);
    item->Object()->SetActive(true);
    // Init picks the item's place, so it has to run before the effect below reads the position.
    item->Init(type, index);
    _itemList.push_back(item);
    PlayEffect(type == StudioType::big ? "studio/03_mini_spread_burst" : "studio/05_mini_spread_burst",
               item->Object()->Position());
}

// StudioChange calls this only for a chosen index, so GetItem is expected to find the item. The
// effect takes its position before the item goes back to the pool, and Release first drops the
// listeners and tweens that its next user must not inherit.
void StudioContent::SetItemRemove(StudioType type, int index) {
    if (type == StudioType::particle) return _particles.at(index)->SetActive(false);
    const Ref<StudioItem> item = GetItem(type, index);
    PlayEffect(type == StudioType::big ? "studio/04_mini_light_tail" : "studio/06_mini_light_tail",
               item->Object()->Position());
    item->Release();
    Recycle(item);
    std::erase(_itemList, item);
}

void StudioContent::OnCapture() {
    InputManager::Instance()->InputRelease();  // what the child still holds is put down, not left in the air
    for (const Ref<StudioItem>& item : _itemList) item->SetInteraction(false);
    _studioCapture->AppearShutter();
    // Posing comes last, so that it replaces the landing animation of a cat that has just been put
    // down.
    OnCharacterPose();
}

void StudioContent::OnCharacterPose() {
    for (const Ref<StudioItem>& item : _itemList) {
        if (item->studioType == StudioType::cat) item->OnPose();
    }
}

}  // namespace Tuvani::Velvetpaw
