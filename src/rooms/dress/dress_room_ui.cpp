/*
 * Fills the shop panel from the store data and turns each choice into a saved outfit. Init builds
 * the category buttons and, after a delay, slides the panel in and opens the first category;
 * ItemLoad then lists that category's items and selects the worn one. A new choice passes through
 * ItemRefresh, which plays the effect, saves the part, tells the scene and brings up the check
 * button. That button hides the panel and hands over to the scene's End. The selected category
 * index ties these steps together, since the open store, the ownership checks and the worn item
 * are all looked up through it.
 */
#include "rooms/dress/dress_room_ui.h"

#include "data/d_game_key_bundle.h"
#include "data/game_data.h"
#include "data/saved/stored_record.h"
#include "data/user_control.h"
#include "foundation/buttons/d_ui_button.h"
#include "foundation/common/storage.h"
#include "foundation/common/tween_presets.h"
#include "foundation/effects/d_effect_manager.h"
#include "hud/ui_manager.h"
#include "rooms/dress/dress_room_scene.h"
#include "rooms/dress/ui_base_item.h"
#include "services/sound/extension.h"
#include "world/content_select_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float OPENING_DELAY = 1;
constexpr float MAKE_ROOM_SECONDS = 0.5f;
constexpr float CHECK_SECONDS = 0.5f;
constexpr float CHECK_OVERSHOOT = 1.2f;
constexpr int CHANGES_FOR_PRAISE = 3;

struct PartEffect {
    const char* key;
    Vec2 position;
};

/// In the order of CAT_CUSTOMIZE.
const std::array<PartEffect, 4> PART_EFFECTS{{
    {"dressroom/04_mini_spread_burst", {DressRoomScene::BESIDE_SHOP_X, 1}},
    {"dressroom/05_mini_sparkle", {DressRoomScene::BESIDE_SHOP_X, 0.16f}},
    {"dressroom/06_mini_fly_down", {DressRoomScene::BESIDE_SHOP_X, -0.84f}},
    {"dressroom/07_full_pop", {-2, -0.12f}},
}};

const std::vector<CatCustomizeStore>& Stores() {
    return GameData::Instance()->CatCustomizeContainer().CustomizeStoreDatas;
}
CustomizeData& Wardrobe() { return UserControl::UserData().customizeData; }
// A store of 5 items has its gift at index 4. An empty store gives -1, and then ItemLoad lists
// nothing.
int GiftIndex(const CatCustomizeStore& store) { return static_cast<int>(store.CustomizeStoreDatas.size()) - 1; }

void Welcome() {
    // Read before the key is written below, or the first visit would pass for a later one.
    const bool hasVisited = Prefs::HasKey(DGameKeyBundle::DressRoomFirst);
    Extension::Play("bgm_dressroom");
    Extension::Play(hasVisited ? "narr_kitten_26" : "narr_kitten_25");
    if (!hasVisited) Prefs::SetInt(DGameKeyBundle::DressRoomFirst, 1);
}

}  // namespace

REGISTER_COMPONENT(DressRoomUI);

void DressRoomUI::Describe(Fields& fields) {
    CategoryUI::Describe(fields);
    fields("dressRoomScene", _dressRoomScene);
}

void DressRoomUI::Init() {
    Welcome();
    CategoryUI::Init();
    NewItemWatchedLoad();
    _catType = ContentSelectManager::Instance()->SceneChangeData.CatType;
    SetInteraction(false);  // until a category is open
    _resetBtn->onClick.Add(this, [this] { OnSelectItem(TAKEN_OFF); });

    // The position of a store becomes the index of its category button, and NewItemFocus casts
    // that index to CAT_CUSTOMIZE. The stores must therefore be listed in the order of that enum.
    for (int i = 0; i < std::ssize(Stores()); ++i) {
        const auto button =
            AddCategoryButton(fmt::format("dressroomAtlas/dressroom_icon_{}", Stores()[i].CustomizeType));
        button->Button->onClick.Add(this, [this, i] { OnSelectCategory(i); });
    }
    Extension::Play("dress_bar_appear");
    DCommon::DelayCallback(OPENING_DELAY, {this, &DressRoomUI::SlideIn});
}

void DressRoomUI::SlideIn() {
    _dressRoomScene->MatchScrollPosition(MAKE_ROOM_SECONDS);
    Show({this, [this] { OnSelectCategory(0); }});
}

// Needs an open category: NO_SELECTION is the smallest int, and at() throws for it.
const CatCustomizeStore& DressRoomUI::OpenStore() const { return Stores().at(_selectIndex_category); }

int DressRoomUI::WornItem() const {
    return UserControl::UserData().userCatData.GetPart(_catType, OpenStore().CustomizeType);
}

bool DressRoomUI::ConfirmItem(int index) { return Wardrobe().Confirm(OpenStore().CustomizeType, index); }
bool DressRoomUI::BuyItem(int index) { return Wardrobe().BuyItem(OpenStore().CustomizeType, index); }

void DressRoomUI::ItemLoad() {
    ResetItem();
    // Cleared before the loop, because NewItemFocus only ever sets it.
    _newItemFocus = false;
    const CatCustomizeStore& store = OpenStore();
    const int gift = GiftIndex(store);
    for (int i = 0; i <= gift; ++i) {
        const bool isOwned = ConfirmItem(i);
        // With 5 items, 0 to 3 are listed whether owned or not, and item 4 only when owned.
        if (i == gift && !isOwned) break;

        const auto button = AddItemButton(fmt::format("dressroomAtlas/dressroom_item_{}_{}", store.CustomizeType, i));
        if (const int cost = store.CustomizeStoreDatas[i].cost; !isOwned && cost > 0) button->SetCoin(cost);
        button->Button->onClick.Add(this, [this, i] {
            Extension::Play("dress_up");
            OnSelectItem(i);
            ItemRefresh();
        });
        // Only after the gift's button has been added, since NewItemFocus looks it up in the item
        // list with at(), which throws if it is missing.
        if (i == gift) NewItemFocus(i);
    }
    OnSelectItem(WornItem());
}

void DressRoomUI::ItemRefresh() {
    const CatCustomizeStore& store = OpenStore();
    const int item = _selectIndex_itme;
    // Comes before the check for the worn item, so that a gift the cat already wears can lose its
    // mark too.
    if (item == GiftIndex(store) && !NewItemWatchedConfirm(store.CustomizeType, item))
        NewItemWatched(store.CustomizeType, item);
    // Selecting what is already worn, as ItemLoad does on opening a category, must not play the
    // effect, save, or bring up the check button.
    if (item == WornItem()) return;
    OnParticle(store);
    Save(store);
    ShowCheck();
}

void DressRoomUI::Save(const CatCustomizeStore& data) {
    // Stored before the scene is told: CatSlotRefresh redraws the cat by its type alone, and uses
    // the index only to decide on a reaction.
    UserControl::UserData().userCatData.SetEquipPart(_catType, data.CustomizeType, _selectIndex_itme);
    _dressRoomScene->CatSlotRefresh(_selectIndex_itme);
    DressRoomScene::CatChanged() = true;
}

void DressRoomUI::OnParticle(const CatCustomizeStore& data) {
    const PartEffect& effect = PART_EFFECTS.at(static_cast<size_t>(data.CustomizeType));
    if (_selectIndex_itme == TAKEN_OFF) {
        PlayEffect("dressroom/12_mini_light_tail", effect.position, "dress_reset");
        return;
    }
    // The third change brings the praise and sets the count back to 0, so the next comes with the
    // sixth. Taking a part off returns earlier and does not count. For the pompitto the count goes
    // on rising without praise.
    if (++_changeCount >= CHANGES_FOR_PRAISE && _catType != CAT_TYPE::pompitto) {
        _changeCount = 0;
        Extension::Play("narr_kitten_28");
    }
    PlayEffect(effect.key, effect.position);
}

void DressRoomUI::ShowCheck() {
    // Only the first change gets past this line, so the button appears once and OnCheck is added
    // to it once. The button stays disabled until it has grown to full size.
    if (std::exchange(_isShowcheck, true)) return;
    Extension::Play("dress_check_appear");
    _checkBtn->SetEnabled(false);
    _checkBtn->Object()->SetActive(true);
    Tween::Scale(_checkBtn->Object(), 1, CHECK_SECONDS)
        .From(0)
        .SetEase(Ease::OutBack, CHECK_OVERSHOOT)
        .OnComplete(this, [this] {
            _checkBtn->SetEnabled(true);
            _checkBtn->onClick.Add(this, &DressRoomUI::OnCheck);
        });
}

void DressRoomUI::OnCheck() {
    const auto ui = UIManager::Instance();
    // Switched off first, so that nothing more can be chosen while the panel slides away; End
    // follows only when Hide has finished.
    ui->SetInteractionCanvasGroup(ui->UICanvasGroup(), false);
    Extension::Play("dress_check_select");
    _checkBtn->SetEnabled(false);
    Tween::Kill(_checkBtn->Object());
    Tween::Scale(_checkBtn->Object(), 0, CHECK_SECONDS).SetEase(Ease::InBack, CHECK_OVERSHOOT);
    Extension::Play("dress_bar_disappear");
    Hide({this, [this] { _dressRoomScene->End(); }});
}

void DressRoomUI::NewItemWatchedLoad() {
    const auto keepWhatCanBeRead = [](const WatchedItems&, const StoredRecord::Damage&) { return true; };
    _newItemWatchedDictionary =
        StoredRecord::Load<WatchedItems>(DGameKeyBundle::DressRoomNewItemWatched, keepWhatCanBeRead)
            .value_or(WatchedItems{});
}

// Goes through every category for its own mark, but touches an item button only in the open one,
// as the item list holds no other category's buttons. A gift is new when it is owned and not yet
// in the watched list.
void DressRoomUI::NewItemFocus(int itemIndex) {
    for (int category = 0; category < std::ssize(_categoryList); ++category) {
        const auto part = static_cast<CAT_CUSTOMIZE>(category);
        const bool isNew = Wardrobe().Confirm(part, itemIndex) && !NewItemWatchedConfirm(part, itemIndex);
        _categoryList[category]->OnAlarm(isNew);
        if (category != _selectIndex_category) continue;
        _itemList.at(itemIndex)->OnAlarm(isNew);
        if (isNew) _newItemFocus = true;
    }
}

void DressRoomUI::NewItemWatched(CAT_CUSTOMIZE customize, int itemIndex) {
    // Added before NewItemFocus, which reads this list to decide whether the marks go. ItemRefresh
    // asks NewItemWatchedConfirm first, which keeps an index from being added twice.
    _newItemWatchedDictionary[customize].push_back(itemIndex);
    NewItemFocus(itemIndex);
    DCommon::SaveToJson(DGameKeyBundle::DressRoomNewItemWatched, _newItemWatchedDictionary);
}

// A part with no entry yet counts as not watched.
bool DressRoomUI::NewItemWatchedConfirm(CAT_CUSTOMIZE customize, int itemIndex) const {
    const auto watched = _newItemWatchedDictionary.find(customize);
    return watched != _newItemWatchedDictionary.end() && std::ranges::count(watched->second, itemIndex) > 0;
}

}  // namespace Tuvani::Velvetpaw
