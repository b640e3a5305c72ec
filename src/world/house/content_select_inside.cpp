/*
 * Decides what happens when the child enters the house. IStartContent splits on the tutorial: once
 * it is done the entry goes through ICombackScene, and until then through PlayTutorial, which
 * deals with the return itself before the lesson goes on. The comeback methods read the shared
 * record and the last game's data, and from these restore the camera, land the balloon, place the
 * cat or show a reward toy. A reward that belongs to the garden sends the child on to that scene.
 * OnBackClick stops the running steps before it loads the home scene.
 */
#include "world/house/content_select_inside.h"

#include "data/d_game_key_bundle.h"
#include "data/game_data.h"
#include "data/saved/user_data.h"
#include "data/user_control.h"
#include "devtools/test_menu/m_test.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "foundation/effects/d_effect_manager.h"
#include "foundation/input/user_input.h"
#include "foundation/scenes/d_scene_load_manager.h"
#include "hud/absolute_ui.h"
#include "hud/coins/coin_box_ui.h"
#include "hud/ui_manager.h"
#include "minigames/frame/game_scene.h"
#include "rooms/dress/dress_room_scene.h"
#include "rooms/photos/photo_game_data.h"
#include "services/analytics/firebase_manager.h"
#include "services/sound/extension.h"
#include "toys/doors/dress_room_light.h"
#include "toys/toy_item.h"
#include "toys/toy_manager.h"
#include "world/balloon/toy_interaction_air_balloon.h"
#include "world/cats/cat_manager.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_play_controller.h"
#include "world/content_select_manager.h"
#include "world/tutorial/content_select_tutorial.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr int TUTORIAL_COINS = 10;
constexpr int DRESS_ROOM_ID = 2;  // the daily gifts begin with it
constexpr float CAT_LIST_HINT_SECONDS = 60;
constexpr int MOST_CATS_FOR_HINT = 3;
constexpr Vec2 BALLOON_LANDING_VIEW{35, 0};
constexpr float ALBUM_SPARKLE_DELAY = 0.25f;

// Needs both the day check and the dress room toy. If either is missing, nothing is added and no
// popup comes.
void CheckAttendance() {
    auto& user = UserControl::UserData();
    if (!user.AttendancyData.ConfirmDay() || !user.ContentSelectData.ConfirmToyItem(DRESS_ROOM_ID)) return;
    user.AttendancyData.ADDItem();
    UIManager::Instance()->ShowAttendancyPopupUI_Init();
}

}  // namespace

REGISTER_COMPONENT(ContentSelectInside);

Ref<ContentSelectInside> ContentSelectInside::Current() {
    return ContentSelectManager::Instance()->CurrentContentSelect.As<ContentSelectInside>();
}

// Null when there is no balloon toy. Inactive children are searched as well, so a balloon that is
// switched off is still found.
Ref<ToyInteractionAirBalloon> ContentSelectInside::HotAirBalloon() {
    const auto toy = ToyManager::Instance()->GetToyItem(TOY_TYPE::balloon);
    return toy ? toy->Object()->GetComponentInChildren<ToyInteractionAirBalloon>(Include::Inactive) : nullptr;
}

void ContentSelectInside::Describe(Fields& fields) {
    ContentSelect::Describe(fields);
    fields("tutorial", _tutorial)("maskGO", _maskGO)("maskTransform", _maskTransform);
    fields("dressRoomLight", _dressRoomLight);
    fields("coinInput", _coinInput)("coinBox", _coinBox)("coinboxparticle", _coinboxparticle);
    fields("doorInput", _doorInput)("doorSk", _doorSk);
}

void ContentSelectInside::ShowScene() {
    _bgmKeys = {"bgm_contents_in", "bgm_contents_in_02"};
    FirebaseManager::Instance()->SessionStart(ANALYTICS_NAME);
    ContentSelect::ShowScene();
    if (!WasOpenedDirectly()) return;
    Stream::EveryUpdate(this, [this] {
        if (Input::TypedText() == "1") OnAlbumMask();
    });
}

Task ContentSelectInside::Load() {
    co_await ContentSelect::Load();
    GameData::SetLastContetnSceneIndex(HOUSE_WORLD);
    // Read after the base Load, so that it holds the size the camera has once that is done.
    _camera_orthographicSize = Camera::Main()->orthographicSize;
}

void ContentSelectInside::Init() { Run(IStartContent()); }

void ContentSelectInside::OnBackClick() {
    const auto loader = DSceneLoadManager::Instance();
    if (loader->IsSceneLoading()) return;  // the loader would refuse, and leave a house without its start flow
    StopAllSteps();
    loader->SceneLoad(GameData::HomeScene, false, ScreenEffectType::Fade);
}

Task ContentSelectInside::IStartContent() {
    // The door takes input only while the way outside is still closed; after that its skeleton is
    // hidden.
    if (UserControl::UserData().ContentSelectData.OutSideOpen) {
        _doorSk->Object()->SetActive(false);
    } else {
        SetupDoorUserInput();
    }
    if (_tutorial->CheckTutorial()) {
        ContentSelectTutorial::UnlockJumpGame();  // the last cat may have grown while the house was being left
        PlayBGM();
        co_await ICombackScene();
    } else {
        co_await PlayTutorial();
    }
    co_await Seconds(1);
    ScheduleCatListHint();
    MTest::AddButton("Door Open", {this, &ContentSelectInside::DoorOpen});
}

Task ContentSelectInside::PlayTutorial() {
    InitCoinBox(TUTORIAL_COINS);
    Extension::Play(TUTORIAL_MUSIC);
    // A return from a toy comes before a completed game, and with neither the attendance check
    // runs. The chosen branch is awaited, so the lesson does not start in the middle of a landing.
    if (Record().SceneType == SCENE_TYPE::toy) {
        co_await ICombackToy();
    } else if (GameScene::GameInfoData().GameCompleted) {
        co_await ICombackGame();
    } else {
        CheckAttendance();
    }
    co_await _tutorial->CoTutorial();

    Extension::Stop(TUTORIAL_MUSIC);
    PlayBGM();
    Prefs::SetInt(DGameKeyBundle::CoinboxBalloon, 0);
    UIManager::Instance()->AbsoluteUI->CoinBoxUI()->CoinBoxBalloon();
}

// Settles the hint once. When the 60 seconds are over, 3 cats bring the alarm and 4 do not, but
// the key is written either way, and later calls return at the first line.
void ContentSelectInside::ScheduleCatListHint() {
    if (Prefs::HasKey(DGameKeyBundle::CatListGuide)) return;
    Stream::After(this, CAT_LIST_HINT_SECONDS, [] {
        if (CatManager::Instance()->CatCount() <= MOST_CATS_FOR_HINT) UIManager::Instance()->AbsoluteUI->NewCatAlarm();
        Prefs::SetInt(DGameKeyBundle::CatListGuide, 1);
    });
}

Task ContentSelectInside::ICombackContent() {
    CheckAttendance();
    if (Record().SceneType == SCENE_TYPE::album) RestoreCamera();
    co_await EndOfFrame();
}

// An unfinished game counts as an ordinary return. After a completed one, index 0 is a valid
// reward, while a negative index shows no toy and leaves it at the restored camera.
Task ContentSelectInside::ICombackGame() {
    RestoreCamera();
    const auto& game = GameScene::GameInfoData();
    if (!game.GameCompleted) {
        co_await ICombackContent();
    } else if (game.RewardBoxIndex >= 0) {
        ShowRewardToy(game.RewardBoxIndex);
    }
    co_await NextFrame();
}

// The toy's area decides. A garden toy is noted in the record as a game reward before the trip
// starts; a house toy gets a camera move, with the attendance check handed over as its callback.
// Other areas do nothing.
void ContentSelectInside::ShowRewardToy(int id) {
    const DBToyData& row = GameData::Instance()->GetDBToyData(id);
    if (row.area == GARDEN_WORLD) {
        Record().SetType(CAT_TYPE::none, row.ToyType, SCENE_TYPE::gamereward);
        // Started without an await, so the comeback flow can finish while the trip is still
        // waiting for the loader.
        Run(TravelToGarden());
    } else if (row.area == HOUSE_WORLD) {
        ApplyStoredArea();
        LookAt(ToyManager::Instance()->GetToyItem(row.ToyType)->Object()->Position(),
               {this, [] { CheckAttendance(); }});
    }
}

Task ContentSelectInside::TravelToGarden() {
    const auto loader = DSceneLoadManager::Instance();
    // The loader refuses a request while another load is running, and the trip would be lost.
    co_await Until([loader] { return !loader->IsSceneLoading(); });
    loader->SceneLoad(GameData::ContentSelectOutsideScene, false, ScreenEffectType::Balloon);
}

Task ContentSelectInside::ICombackToy() {
    if (Record().ToyType == TOY_TYPE::balloon) {
        co_await LandFromGarden();
    } else {
        ReturnFromRoom();
    }
    co_await EndOfFrame();
}

Task ContentSelectInside::LandFromGarden() {
    Camera::Main()->Object()->SetPosition(BALLOON_LANDING_VIEW);
    // Without a cat on board only the view is set. Returning before CreateBlock keeps the pair
    // intact: a block made here is closed after the landing.
    if (Record().CatType == CAT_TYPE::none) co_return;
    UIManager::Instance()->CreateBlock(true);
    co_await HotAirBalloon()->BalloonInSideLand();
    UIManager::Instance()->CloseBlock();
}

void ContentSelectInside::ReturnFromRoom() {
    RestoreCamera();
    const auto toy = ToyManager::Instance()->GetToyItem(Record().ToyType);
    const auto cat = CatManager::Instance()->GetCatModel(Record().CatType);
    // The camera is restored in any case, but the rest needs the toy and a grown cat.
    if (!toy || !cat || !cat->IsGrown()) return;

    // Lets go of the toy, then puts the cat at the toy's point before the agent is switched on, so
    // that it sets off from there.
    const auto controller = cat->CatModelPlayController();
    controller->WantToyReset();
    controller->SetStatus(CAT_STATUS::idle);
    controller->SetAgnetPosition(toy->PointPosition());
    controller->SetAgentActive(true);
    cat->SetInteraction(true);

    // The light is handed to the camera move as its callback, and only when the cat has changed.
    // The studio branch happens once, since AnnounceFirstPhoto sets the flag that is tested here.
    if (toy->mapToy == TOY_TYPE::dressroom && DressRoomScene::CatChanged()) {
        LookAt(Record().CameraPosition, {this, [this] { _dressRoomLight->Play(); }});
    } else if (toy->mapToy == TOY_TYPE::studio && Core::GameData::SaveNewImage() && !GameData::FirstSketchbookSave()) {
        AnnounceFirstPhoto();
    }
}

void ContentSelectInside::AnnounceFirstPhoto() {
    // The mask goes up at once and the sparkle follows 0.25 seconds later. The icon's position is
    // read at that later moment, not when the effect is scheduled.
    Stream::After(this, ALBUM_SPARKLE_DELAY, [] {
        PlayEffect("studio/14_mini_sparkle", UIManager::Instance()->AbsoluteUI->AlbumIconPosition(),
                   "contents_album_alarm");
    });
    OnAlbumMask();
    GameData::SetFirstSketchbookSave(true);
}

// Nothing in this method switches the rest back on; the mask and the locks stay after it returns.
void ContentSelectInside::OnAlbumMask() {
    const auto ui = UIManager::Instance();
    ContentSelectManager::Instance()->SetTouchInteraction(false);
    // All groups go off first and then one comes back on. The other way round, the group with the
    // album button would be switched off as well.
    ui->SetInteractionCanvasGroupAll(false);
    ui->SetInteractionCanvasGroup(ui->UICanvasGroup(), true);
    ui->AbsoluteUI->OnlyOneActiveButton(AbsoluteUI::ALBUM_GROUP);
    ToyManager::Instance()->ToyInteraction(false);
    _maskGO->SetActive(true);
    // The canvas catches up with a camera that has just jumped only at the end of the frame.
    Stream::EveryLateUpdate(this, [this, ui] {
        _maskGO->SetPosition(Camera::Main()->Object()->Position());
        _maskTransform->SetPosition(ui->AbsoluteUI->AlbumIconPosition());
    });
}

}  // namespace Tuvani::Velvetpaw
