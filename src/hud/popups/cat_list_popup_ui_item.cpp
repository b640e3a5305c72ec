/*
 * Decides what one row of the list looks like and what a tap on it does. Init works out from the
 * user's data whether the cat is owned and grown, and sets the pictures, the blind, the key and
 * the price tag to match; OnInput then connects the tap to the popup. A tap calls the cat, looks
 * for it, hints at its parents or buys it. A purchase is booked at once, and only then do the
 * coins fly, the tag shrink and the popup close, one after the other.
 */
#include "hud/popups/cat_list_popup_ui_item.h"

#include "data/game_data.h"
#include "data/user_control.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/effects/d_resource_control.h"
#include "hud/coins/coin_box_ui.h"
#include "hud/popups/cat_list_popup_ui.h"
#include "hud/popups/popup_button.h"
#include "hud/ui_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/sound/extension.h"
#include "world/cats/cat_manager.h"
#include "world/cats/cat_model.h"
#include "world/content_select_manager.h"
#include "world/touch/content_select_touch_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float TAG_SCALE = 0.7f;
constexpr float RAINBOW_EGG_LIFT = 6.8f;  // pixels
constexpr int COINS_THROWN = 5;

UserCatData& Cats() { return UserControl::UserData().userCatData; }

/// Moves the view to an egg or a baby, which from the garden means going home.
void GoAndLookAt(CAT_TYPE type) {
    // Holds off input during the trip. In the house, the end of the camera move lifts the block.
    UIManager::Instance()->CreateBlock(true);
    const auto worlds = ContentSelectManager::Instance();
    if (worlds->CurrentContentSelectIndex() != HOUSE_WORLD) return worlds->CatSelectFromCatPopup(type);
    const Vec2 position = CatManager::Instance()->GetCatModel(type)->Object()->Position();
    ContentSelectTouchManager::Instance()->SetCameraMove(position, {UIManager::Instance(), &UIManager::CloseBlock}, 1);
}

}  // namespace

REGISTER_COMPONENT(CoinTag);
REGISTER_COMPONENT(CatListPopupUIItem);

void CoinTag::Describe(Fields& fields) { fields("coinImg", coinImg)("coinFailImg", coinFailImg)("coinText", coinText); }

void CoinTag::Init(int coin) {
    coinText->text = std::to_string(coin);
    coinImg->Object()->SetLocalScale(TAG_SCALE);
    SetActive(true);
}

void CoinTag::SetActive(bool active) { coinImg->Object()->SetActive(active); }

void CoinTag::OnFailed() {
    constexpr float BEAT = 0.15f;
    // A new failure can come while the last one still blinks, so both tweens are stopped and start
    // over.
    Tween::Kill(coinFailImg);
    Tween::Kill(coinImg->Object());
    coinFailImg->color = {1, 0, 0, 0};
    coinFailImg->Object()->SetActive(true);
    // Four loops of 0.15 seconds go there and back twice in 0.6 seconds and end where they began:
    // the red is transparent again, and the tag, which swells to 0.84, is back at 0.7.
    Tween::Fade(coinFailImg, 0.75f, BEAT).SetLoops(4, LoopType::Yoyo);
    Tween::Scale(coinImg->Object(), TAG_SCALE * 1.2f, BEAT).From(TAG_SCALE).SetLoops(4, LoopType::Yoyo);
}

void CatListPopupUIItem::Describe(Fields& fields) {
    UIUserInput::Describe(fields);
    fields("icon", _icon)("iconshadow", _iconshadow)("eggBlind", _eggBlind)("eggWhite", _eggWhite);
    fields("keyImg", _keyImg)("coinTag", _coinTag);
}

bool CatListPopupUIItem::BlindCheck() const { return Cats().Confirm(CatType); }

void CatListPopupUIItem::Init(CAT_TYPE catType) {
    CatType = catType;
    // Rows are used again, so a listener from an earlier opening is dropped. Whoever wants to hear
    // of a purchase has to set it after Init.
    OnBuyCompleted = {};
    const bool have = BlindCheck();
    // An owned cat below the grown level still counts as an egg here. Its data is asked for only
    // when the user has the cat.
    IsEgg = !have || Cats().GetCatData(catType)->level < GROWN_LEVEL;
    ShowPictures();

    _eggWhite->Object()->SetActive(false);
    _eggBlind->Object()->SetActive(!have);
    if (_keyImg) _keyImg->Object()->SetActive(!have);
    const float lift = !have && catType == CAT_TYPE::rainbow ? RAINBOW_EGG_LIFT : 0;
    // Only a rainbow egg not yet owned is raised, by 6.8, and its blind is lowered by as much;
    // otherwise both sit at 0.
    _icon->GetRectTransform()->SetAnchoredPosition({0, lift});
    _eggBlind->GetRectTransform()->SetAnchoredPosition({0, -lift});

    const DBCatData& row = GameData::Instance()->GetDBCatData(catType);
    // A cat with a combine list has no price tag: it is made from others and not bought.
    const bool isForSale = !have && row.combine.empty();
    isForSale ? _coinTag->Init(row.cost) : _coinTag->SetActive(false);
}

void CatListPopupUIItem::ShowPictures() {
    const SpriteAtlas atlas = DResourceControl::GetAtlas("contentselectAtlas");
    _icon->picture = atlas.GetSprite(fmt::format("{}_{}", IsEgg ? "egg" : "cat", CatType));
    _icon->SetNativeSize();
    _iconshadow->picture = IsEgg ? Picture() : atlas.FindSprite(fmt::format("cat_{}_shadow", CatType));
    _iconshadow->SetNativeSize();
    // Without a shadow picture the object is switched off.
    _iconshadow->Object()->SetActive(static_cast<bool>(_iconshadow->picture));
}

void CatListPopupUIItem::OnInput(Ref<CatListPopupUI> popupUI) {
    _popupUI = popupUI;
    ListenForTap(this, {this, &CatListPopupUIItem::OnTap}, _icon->Object());
}

// The order of the tests matters. Ownership is checked before the combine list, so an owned egg
// that was made from two cats is looked for and not hinted at again; only what is neither owned
// nor combined reaches the purchase.
void CatListPopupUIItem::OnTap() {
    const DBCatData& row = GameData::Instance()->GetDBCatData(CatType);
    if (!IsEgg) {
        _popupUI->OnCatCall(CatType);
    } else if (BlindCheck()) {
        _popupUI->Close({this, [this] { GoAndLookAt(CatType); }});
    } else if (!row.combine.empty()) {
        _popupUI->CatHintCombine(CatType);
    } else {
        Buy(row.cost);
    }
}

void CatListPopupUIItem::Buy(int cost) {
    // Everything below depends on the price having been accepted; on a refusal no cat is added.
    if (!UserControl::UserData().protocalData.CostGold(cost)) return BuyToFailed();
    FirebaseManager::Instance()->CoinUse(fmt::format("cat_{}", CatType));
    OnBuyCompleted();
    // The popup stays open until the coins have flown, so all rows are silenced now, or another
    // tap could buy a second cat meanwhile.
    _popupUI->ItemRelease();
    Cats().AddCat(CatType);

    const Ref<SceneObject> tag = _coinTag->coinImg->Object();
    // Runs when the coins are done: the tag shrinks for half a second, and then CatBuy closes the
    // popup.
    const Action onPaid(this, [this, tag] {
        Tween::Scale(tag, 0, 0.5f).SetEase(Ease::InBack).OnComplete(this, [this] { _popupUI->CatBuy(CatType); });
    });
    UIManager::Instance()->CoinCounter()->CoinPop(tag->Position(), 0.65f, COINS_THROWN, onPaid, 0.5f);
}

void CatListPopupUIItem::BuyToFailed() {
    Extension::Play("contents_list__egg_fail");
    _coinTag->OnFailed();
}

void CatListPopupUIItem::OnHint() {
    // Stopped first, so that a repeated hint starts the sound from the beginning.
    Extension::Stop("contents_list_egg_guide");
    Extension::Play("contents_list_egg_guide");
    const Ref<SceneObject> glow = _eggWhite->Object();
    glow->SetActive(true);
    // A second hint may find the glow still growing; it starts again from 1.
    Tween::Kill(glow);
    Tween::Scale(glow, 1.2f, 0.5f).From(1.0f);
    PulseTwice(_icon->Object()).OnComplete(glow, [glow] { glow->SetActive(false); });
}

void CatListPopupUIItem::Release() {
    // A tutorial may have left the row untouchable, and this clears that for the next opening.
    SetBlock(true);
    UIUserInput::Release();
}

}  // namespace Tuvani::Velvetpaw
