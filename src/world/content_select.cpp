/*
 * Brings a world up, takes it down and puts a returning player back where they left. Load starts
 * the managers in a fixed order with frames between them, and UnLoad releases them. The scene
 * change record, kept by ContentSelectManager, links the two sides of a trip: GameSelect fills it
 * on leaving, and ICombackScene picks the matching return from it and then clears it. When no
 * scene came before this one, ShowScene runs LoadDirectly to make up for the missing steps.
 */
#include "world/content_select.h"

#include "data/game_data.h"
#include "data/loading/data_downloader.h"
#include "data/saved/user_data.h"
#include "data/user_control.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "foundation/scenes/d_scene_load_manager.h"
#include "hud/absolute_ui.h"
#include "hud/coins/coin_box_ui.h"
#include "hud/ui_manager.h"
#include "minigames/frame/game_scene.h"
#include "services/analytics/firebase_manager.h"
#include "services/sound/extension.h"
#include "toys/toy_item.h"
#include "toys/toy_manager.h"
#include "world/cats/cat_manager.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_play_controller.h"
#include "world/content_select_manager.h"
#include "world/current_world.h"
#include "world/litter/garbage_manager.h"
#include "world/touch/content_select_touch_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

/// Agents find their place on a new mesh within this many frames.
constexpr int SETTLING_FRAMES = 5;

/// The tune that the last visit to each world played.
struct MusicRotation {
    std::array<size_t, 2> _bgmIndex{};
};

}  // namespace

// Gives a reference, so what is written here on leaving is the same record that the return reads.
SceneChangeData& ContentSelect::Record() { return ContentSelectManager::Instance()->SceneChangeData; }

void ContentSelect::Awake() {
    DSceneBase::Awake();
    WorldLink::Install(this);
}

void ContentSelect::OnDestroy() {
    // When the game closes, the manager may be gone before the scene is, so it is asked for only
    // if it exists.
    if (FirebaseManager::Exist()) FirebaseManager::Instance()->ContentsPlaytimeEnd();
}

void ContentSelect::ShowScene() {
    ContentSelectManager::Instance()->SetContentSelect(this);
    if (WasOpenedDirectly()) Run(LoadDirectly());
}

bool ContentSelect::WasOpenedDirectly() { return DSceneLoadManager::Instance()->PrevSceneName.empty(); }

// A developer has started the game in this world, so neither the intro nor the scene loader has done its share.
Task ContentSelect::LoadDirectly() {
    Scenes::SetInTransition(true);
    DSceneLoadManager::Instance()->CurrentSceneName = Scenes::ActiveName();
    FirebaseManager::Instance()->Init();
    Record().Release();
    // The data must be there before Load, which reads the stored area and starts the cats and
    // toys.
    co_await Instantiate(Resources::Template("Prefabs/DataDownloader"))->GetComponent<DataDownloader>()->ILoad();
    co_await Load();
    // Another scene change may have begun during the waits above, and a plain false would end its
    // transition early.
    Scenes::SetInTransition(DSceneLoadManager::Instance()->IsSceneLoading());
}

// The order matters. User data comes first, since the stored area is read from it; the touch
// manager has its area before toys and cats are set up; and the mesh is rebuilt once toys, cats
// and litter have been started. The agents then get their frames to settle before Init.
Task ContentSelect::Load() {
    FirebaseManager::Instance()->ContentsPlaytimeStart(ANALYTICS_NAME);
    UserControl::Init();
    co_await NextFrame();

    ContentSelectTouchManager::Instance()->Init();
    ApplyStoredArea();
    co_await EndOfFrame();
    ToyManager::Instance()->Init();
    co_await NextFrame();
    CatManager::Instance()->Init();
    co_await NextFrame();

    UIManager::Instance()->ShowAbsoluteUI();
    GarbageManager::Instance()->Init();
    co_await EndOfFrame();
    ContentSelectTouchManager::Instance()->NavMeshRebuild();
    co_await Frames(SETTLING_FRAMES);

    Init();
    GarbageManager::Instance()->OnCreator();
}

Task ContentSelect::UnLoad() {
    // Tweens go first, so that none is still moving an object that the managers are about to
    // release.
    Tween::KillAll();
    CatManager::Instance()->Release();
    ToyManager::Instance()->Release();
    GarbageManager::Instance()->Release();
    co_await NextFrame();
}

void ContentSelect::GameSelect(int index) {
    GameScene::GameInfoData().Init(index, WorldSceneName(CurrentWorld()));
    // Comes before the fields are filled, as it would wipe them, and clears any cat or toy left
    // from an earlier trip.
    Record().Release();
    Record().CameraPosition = Camera::Main()->Object()->Position();
    Record().SceneType = SCENE_TYPE::game;
    DSceneLoadManager::Instance()->SceneLoad(GameData::CharacterSelectScene, false, ScreenEffectType::Object);
}

void ContentSelect::PlayBGM() {
    size_t& index = PerRun<MusicRotation>()._bgmIndex.at(CurrentWorld());
    // Steps on before playing, so with three tunes a run plays 1, 2, 0, 1 and so on, counted for
    // each world by itself. _bgmKeys must not be empty, or the remainder would divide by zero.
    index = (index + 1) % _bgmKeys.size();
    Extension::Play(_bgmKeys[index]);
}

void ContentSelect::ApplyStoredArea() {
    const int world = CurrentWorld();
    ContentSelectTouchManager::Instance()->ExtentionWorld(world,
                                                          UserControl::UserData().ContentSelectData.ContentArea[world]);
}

void ContentSelect::RestoreCamera() { Camera::Main()->Object()->SetPosition(Record().CameraPosition); }

void ContentSelect::LookAt(Vec2 position, Action oncompleted) {
    // A time of 0 makes the camera jump there instead of gliding.
    ContentSelectTouchManager::Instance()->SetCameraMove(position, oncompleted, 0);
}

// The record is cleared only after the chosen return has finished, because the returns take the
// camera position, the toy and the cat from it.
Task ContentSelect::ICombackScene() {
    switch (Record().SceneType) {
        case SCENE_TYPE::none:
        case SCENE_TYPE::contentselect: co_await ICombackContent(); break;
        case SCENE_TYPE::game: co_await ICombackGame(); break;
        case SCENE_TYPE::toy: co_await ICombackToy(); break;
        case SCENE_TYPE::balloon: co_await ICombackBalloon(); break;
        case SCENE_TYPE::gamereward: co_await ICombackGameReward(); break;
        case SCENE_TYPE::album: co_await ICombackAlbum(); break;
        case SCENE_TYPE::catselect: co_await ICombackCatSelect(); break;
    }
    co_await EndOfFrame();
    // The other world still needs the record of a reward that stands there.
    if (Record().SceneType != SCENE_TYPE::gamereward) Record().Release();
}

Task ContentSelect::ICombackContent() { co_await NextFrame(); }

Task ContentSelect::ICombackToy() { co_await NextFrame(); }

Task ContentSelect::ICombackGameReward() { co_await NextFrame(); }

Task ContentSelect::ICombackCatSelect() { co_await ICombackContent(); }

Task ContentSelect::ICombackAlbum() {
    RestoreCamera();
    co_await ICombackContent();
}

// The camera first goes back to where it was. A finished game with a reward index of 0 or more
// then turns it to that toy; with -1, or when no such toy is found, it stays.
Task ContentSelect::ICombackGame() {
    RestoreCamera();
    const auto& game = GameScene::GameInfoData();
    if (!game.GameCompleted) {
        co_await ICombackContent();
    } else if (game.RewardBoxIndex >= 0) {
        if (const auto toy = ToyManager::Instance()->GetToyItem(game.RewardBoxIndex)) {
            ApplyStoredArea();
            LookAt(toy->Object()->Position());
        }
    }
    co_await NextFrame();
}

Task ContentSelect::ICombackBalloon() {
    const TOY_TYPE toyType = Record().ToyType;
    const auto toy = ToyManager::Instance()->GetToyItem(toyType);
    const auto cat = CatManager::Instance()->GetCatModel(Record().CatType);
    // Without the toy, or with a cat that is missing or not grown, the world opens as it is.
    if (!toy || !cat || !cat->IsGrown()) co_return;

    const auto controller = cat->CatModelPlayController();
    // The cat is reset before it is placed and given its wish, so that nothing it was doing
    // carries over. It starts at the toy's own starting point, and the agent gets a few frames to
    // settle there before the cat is sent to play.
    controller->CatReset();
    controller->SetAgnetPosition(toy->StartPointPosition());
    controller->SetAgentActive(true);
    controller->SetWantToyType(toyType);
    LookAt(toy->Object()->Position());
    co_await Frames(SETTLING_FRAMES);
    ContentSelectManager::Instance()->CatSelectToy(cat, toyType);
    co_await EndOfFrame();
}

std::optional<WorldLink::LitterSpots> ContentSelect::GetLitterSpots() {
    const auto litter = GarbageManager::Instance();
    // No manager gives no answer at all, which the caller can tell apart from counts of zero.
    if (!litter) return std::nullopt;
    return LitterSpots{litter->InsideCount, litter->OutsideCount};
}

void ContentSelect::RefreshToy(TOY_TYPE type) { ToyManager::Instance()->TargetRefresh(type); }

void ContentSelect::RefreshCombineToy() { ToyManager::Instance()->Refresh(); }

void ContentSelect::NewGameAlarm(Ref<CatData> cat) { UIManager::Instance()->AbsoluteUI->NewGameAlarm(0, cat); }

void ContentSelect::RunTestAction(TestAction action) {
    const auto ui = UIManager::Instance();
    switch (action) {
        case TestAction::PickWishedToy: ToyManager::Instance()->GetVacancyToyItem(); break;
        case TestAction::CallEveryCat:
            for (const CatData& cat : UserControl::UserData().userCatData.CatList) {
                CatManager::Instance()->CatCall(cat.type);
            }
            break;
        // The same step that Load takes, so a changed stored area shows without loading the world
        // again.
        case TestAction::ApplyArea: ApplyStoredArea(); break;
        case TestAction::CountCoins: ui->AbsoluteUI->CoinBoxUI()->OnUserCoinMatch(); break;
        case TestAction::SetCoins: ui->AbsoluteUI->CoinBoxUI()->Refresh(); break;
        case TestAction::ShowAttendance: ui->ShowAttendancyPopupUI_Init(); break;
    }
}

}  // namespace Tuvani::Velvetpaw
