// A grown cat's wishes: its balloon, and what a tap on it does.

#include "data/user_control.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "foundation/scenes/d_scene_load_manager.h"
#include "hud/absolute_ui.h"
#include "hud/cat_balloon_ui.h"
#include "hud/d_ui_manager.h"
#include "hud/ui_manager.h"
#include "minigames/frame/game_scene.h"
#include "services/analytics/firebase_manager.h"
#include "services/sound/sound_manager.h"
#include "world/cats/cat_balloon.h"
#include "world/cats/cat_manager.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_collision.h"
#include "world/cats/cat_model_play_controller.h"
#include "world/content_select_manager.h"
#include "world/house/content_select_inside.h"
#include "world/touch/content_select_touch_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float BALLOON_SECONDS = 6;
constexpr float COIN_SCALE = 0.7f;
constexpr float CAMERA_SECONDS = 0.5f;
constexpr Vec2 SPOTLIGHT_OFFSET{0, 0.5f};

void DropFriend(Ref<CatModel> cat) {
    if (cat->CatModelCollision()->FriendCat) cat->CatModelCollision()->ReleaseFriendCat();
}

/// Notes who plays which of the unlocked games, and the way back.
void ChooseGameFor(CAT_TYPE cat) {
    std::vector<int> games;
    for (const auto& [game, wins] : UserControl::UserData().miniGameData.GameDictionary) games.push_back(game);

    const auto world = ContentSelectManager::Instance();
    world->SceneChangeData = {
        .CatType = cat, .SceneType = SCENE_TYPE::game, .CameraPosition = Camera::Main()->Object()->Position()};
    GameScene::GameInfoData().Init(Random::Pick(games), WorldSceneName(world->CurrentContentSelectIndex()));
    GameScene::GameInfoData().PlayCatType = cat;
}

void LoadChosenGame() {
    Tween::KillAll();
    SoundManager::Instance()->StopAll();
    DSceneLoadManager::Instance()->SceneLoad(GameScene::GameInfoData().PlayGameName(), false,
                                             ScreenEffectType::HeartHideLoading);
    UIManager::Instance()->CloseBlock();
}

}  // namespace

bool CatModelPlayController::ConfirmCanShowBalloon() const {
    return IsEmptyBalloon() && _catSpineController->ConfirmCanBalloon();
}

bool CatModelPlayController::ConfirmInsideDoorCheck() {
    const auto house = ContentSelectInside::Current();
    return house && house->IsDoorEvent;
}

void CatModelPlayController::ShowBallon(TOY_TYPE toyType) {
    if (_balloon) return;
    WantToyType = TOY_TYPE::none;
    _balloon = UIManager::Instance()->CreateCatBalloonUI(toyType, CatModel->CatObject->BalloonPivot);
    _balloon->OnAutoClose(BALLOON_SECONDS, {this, [this] {
                                                _balloon = nullptr;
                                                WantToyType = TOY_TYPE::none;
                                                BalloonTime = _balloonDelayTime;
                                            }});
    OfferBalloon(_balloon,
                 {this, [this, toyType] { toyType == TOY_TYPE::game ? AcceptGameWish() : AcceptWish(toyType); }});
    BalloonMotion(toyType);
}

void CatModelPlayController::HideBallon(Action onCompleted) {
    if (_balloon) std::exchange(_balloon, {})->Close("", onCompleted);
}

void CatModelPlayController::BalloonMotion(TOY_TYPE toyType) {
    AgentStandPosition();
    if (toyType == TOY_TYPE::cushion) {
        SetStatus(Status::yawm);
    } else if (toyType == TOY_TYPE::fountain) {
        SetStatus(Status::thirsty);
    } else if (toyType == TOY_TYPE::toilet) {
        SetStatus(Status::pee);
    } else if (toyType != TOY_TYPE::jelly) {
        RandomStatus();
    }
    SetPompittoTailActive(false);
}

void CatModelPlayController::EatJelly() {
    HideBallon();
    SetStatus(Status::jelly);
}

void CatModelPlayController::PayWish(const std::string& name) {
    FirebaseManager::Instance()->SessionStart(fmt::format("{}_icon", name));
    // Paid at once, not when the coin lands: the game may end while it flies.
    UserControl::UserData().protocalData.AddGold(1);
    UIManager::Instance()->CoinCreate(Object()->Position(), {}, {}, COIN_SCALE);
}

void CatModelPlayController::AcceptWish(TOY_TYPE toyType) {
    DropFriend(CatModel);
    WantToyReset();  // it may have been on its way to another toy
    WantToyType = toyType;
    CatModel->SetInteraction(false);
    HideBallon({this, &CatModelPlayController::GrantWish});
}

void CatModelPlayController::GrantWish() {
    // While the balloon closed, the cat may have been called away or picked up.
    if (IsCatch() || CatModel->IsActiveToy) WantToyType = TOY_TYPE::none;

    if (WantToyType == TOY_TYPE::jelly) {
        SetStatus(Status::jelly);
    } else if (WantToyType != TOY_TYPE::none && !ConfirmInsideDoorCheck()) {
        if (!DSceneLoadManager::Instance()->IsSceneLoading()) {
            return ContentSelectManager::Instance()->CatSelectToy(CatModel, WantToyType);
        }
        // The back key, say, was pressed while the balloon closed: a white cut to the toy would clear the white of the
        // scene change.
        WantToyType = TOY_TYPE::none;
        CatModel->SetInteraction(true);
    }
}

void CatModelPlayController::AcceptGameWish() {
    FirebaseManager::Instance()->SessionStart("game_icon");
    HideBallon();
    CatManager::Instance()->AutoShowCatBalloon(false);
    ChooseGameFor(CatModel->Type());

    UIManager::Instance()->CreateBlock(false);  // another tap would rewrite what was just noted
    UIManager::Instance()->AbsoluteUI->AllParticleStop();
    ContentSelectTouchManager::Instance()->SetCameraMove(Object()->Position(), {}, CAMERA_SECONDS);
    // Not at the move's completion, which another move would swallow, leaving the block for ever.
    Stream::After(this, CAMERA_SECONDS, &CatModelPlayController::LeaveForGame);
}

void CatModelPlayController::LeaveForGame() {
    if (ConfirmInsideDoorCheck()) return UIManager::Instance()->CloseBlock();

    DropFriend(CatModel);
    AgentStandPosition();
    SetStatus(Status::twinkle);
    DUIManager::Instance()->FocusUIInContent("contents_2_dressroom_open", Object()->Position() + SPOTLIGHT_OFFSET,
                                             {this, LoadChosenGame});
}

}  // namespace Tuvani::Velvetpaw
