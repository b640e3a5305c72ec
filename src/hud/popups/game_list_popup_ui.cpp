/*
 * Fills a list of mini games and passes the chosen one to the current content select. Init sets up
 * the items by index and opens the popup; Show's callback then marks new games and lets the close
 * button work. Whether the player has a game decides if a tap selects it or only plays the locked
 * sounds. The items are reused along with their pooled popup, so init has to reset what an earlier
 * showing left.
 */
#include "hud/popups/game_list_popup_ui.h"

#include "data/game_data.h"
#include "data/user_control.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/buttons/d_ui_button.h"
#include "foundation/effects/d_resource_control.h"
#include "foundation/pool/m_object_pool.h"
#include "hud/absolute_ui.h"
#include "hud/popups/popup_button.h"
#include "hud/ui_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/sound/extension.h"
#include "toys/toy_manager.h"
#include "world/content_select.h"
#include "world/content_select_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

MiniGameData& Games() { return UserControl::UserData().miniGameData; }

// Searches the cats' reward lists for the pair "game" and this index. The first cat that has it
// wins; with none the result is empty, and init leaves the egg picture as it was.
std::optional<CAT_TYPE> CatThatUnlocks(int game) {
    for (const DBCatData& cat : GameData::Instance()->DBCatDataList()) {
        if (std::ranges::count(cat.rewardList, KeyValueData{"game", game}) > 0) return cat.catType;
    }
    return std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(GameListPopupUIItem);
REGISTER_COMPONENT(GameListPopupUI);

void GameListPopupUIItem::Describe(Fields& fields) {
    fields("emptyTransform", _emptyTransform)("rewardEmptyTransform", _rewardEmptyTransform);
    fields("eggTransform", _eggTransform);
    fields("eggIcon", _eggIcon)("rewardIcon", _rewardIcon)("rewardEmptyIcon", _rewardEmptyIcon);
    fields("duiButton", _duiButton)("newAlarmParticle", _newAlarmParticle);
}

void GameListPopupUIItem::init(int index) {
    _index = index;
    _have = Games().Confirm(index);
    _emptyTransform->SetActive(!_have);
    _rewardEmptyTransform->SetActive(!_have);
    // A pulse cut short by closing may have left the egg swollen.
    _eggTransform->SetLocalScale(1);
    // OnClick switches the button off when it selects a game, so a reused item has to be switched
    // on again.
    _duiButton->SetEnabled(true);
    // Without this, each opening would add one more OnClick, and one tap would run them all.
    _duiButton->onClick.RemoveAll();
    _duiButton->onClick.Add(this, &GameListPopupUIItem::OnClick);

    const SpriteAtlas atlas = DResourceControl::GetAtlas("contentselectAtlas");
    if (const auto cat = CatThatUnlocks(index)) _eggIcon->picture = atlas.GetSprite(fmt::format("egg_{}", *cat));
    const auto game = static_cast<GAME_TYPE>(index);
    const bool paysToys = game == GAME_TYPE::run || game == GAME_TYPE::jump;
    // Once the toy reward has been taken, run and jump show the coin picture in both the open and
    // the locked state.
    if (paysToys && UserControl::UserData().ContentSelectData.ConfirmGetRewardToy()) {
        _rewardIcon->picture = _rewardEmptyIcon->picture = atlas.GetSprite("popup_game_coin");
    }
}

void GameListPopupUIItem::OnClick() {
    FirebaseManager::Instance()->ContentsClick(fmt::format("minigame_{}", static_cast<GAME_TYPE>(_index)));
    if (_have) {
        // Off before the selection, so a second tap cannot select the game again.
        _duiButton->SetEnabled(false);
        ContentSelectManager::Instance()->CurrentContentSelect->GameSelect(_index);
        return;
    }
    // The narration is not restarted while it still plays, but the lock sound and the pulse answer
    // every tap.
    if (!Extension::IsPlaying("narr_kitten_37")) Extension::Play("narr_kitten_37");
    Extension::Play("contents_game_lock");
    PulseTwice(_eggTransform);
}

void GameListPopupUIItem::NewParticle() {
    if (std::ranges::count(Games().AlarmList, _index) == 0) return;
    _particle = Instantiate(_newAlarmParticle, Object());
    _particle->SetLocalPosition({});
    _particle->SetActive(true);
}

void GameListPopupUI::Describe(Fields& fields) {
    PopupUIBase::Describe(fields);
    fields("items", _items)("scrollRect", _scrollRect);
}

void GameListPopupUI::Init() {
    for (int index = 0; const auto& item : _items) item->init(index++);
    SetActiveCloseBtn(true);
    // The empty action gives the button its swelling only. The real close is added after opening,
    // so a tap before that cannot close the popup.
    ListenForTap(_closeBtn, {});
    _scrollRect->Content()->SetAnchoredPosition({0, 1});
    ToyManager::Instance()->DecoInterction(false);
    Show("contents_game_open", {this, [this] {
                                    AnnounceNewGames();
                                    _closeBtn->onCompleted.Add(this, [this] { Close(); });
                                }});
}

void GameListPopupUI::AnnounceNewGames() {
    if (Games().AlarmList.empty()) return;
    Extension::Play("contents_game_new");
    for (const auto& item : _items) item->NewParticle();
    // Reset only after the loop, because NewParticle looks its own index up in this list. The next
    // opening then sparkles only games added since.
    Games().AlarmReset();
}

void GameListPopupUI::Close(Action oncompleted) {
    // A second call while hiding would release and recycle the popup twice.
    if (IsClosing()) return;
    UIManager::Instance()->AbsoluteUI->GameAutoAlarm();
    ToyManager::Instance()->DecoInterction(true);
    Release();
    Hide("contents_game_close", {this, [this, oncompleted] {
                                     // The sparkles are children of reused items, so they would
                                     // show again at the next opening if they were kept.
                                     for (const auto& item : _items) item->NewParticleRelease();
                                     MObjectPool::Recycle(this);
                                     oncompleted();
                                 }});
}

void GameListPopupUI::SetActiveCloseBtn(bool active) {
    _scrollRect->SetEnabled(active);
    _closeBtn->Object()->SetActive(active);
}

void GameListPopupUI::Release() { _closeBtn->Release(); }

}  // namespace Tuvani::Velvetpaw
