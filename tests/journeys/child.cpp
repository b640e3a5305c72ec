#include "journeys/child.h"

#include "data/d_game_key_bundle.h"
#include "data/game_data.h"
#include "data/user_control.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/event_system.h"
#include "journeys/album_steps.h"
#include "journeys/dress_steps.h"
#include "journeys/garden_steps.h"
#include "journeys/mini_game_steps.h"
#include "journeys/showcase_steps.h"
#include "journeys/studio_steps.h"
#include "journeys/tutorial_steps.h"
#include "toys/hidden/toy_item_ball_machine.h"
#include "world/touch/content_select_touch_manager.h"
#include "world/touch/touch_manager.h"

using namespace Tuvani::Velvetpaw;
using namespace world_steps;
using drive::Driver;
using tutorial_steps::LevelOf;

namespace {

constexpr double FRAMES_A_MINUTE = 60 * Time::FRAMES_PER_SECOND;
constexpr double GLANCE_SECONDS = 0.25;
constexpr int QUIET_GLANCES = 6;
constexpr int MOST_GLANCES = 400;
constexpr double RIDE_SECONDS = 8;
constexpr int JELLY_SECONDS = 30;

UserData& User() { return UserControl::UserData(); }
GameData& Tables() { return *GameData::Instance(); }

bool IsInHouse(const Driver& game) { return game.Scene() == GameData::ContentSelectInsideScene; }
bool IsInGarden(const Driver& game) { return game.Scene() == GameData::ContentSelectOutsideScene; }
bool IsGrown(int catId) { return LevelOf(Tables().GetDBCatData(catId).catType) == GROWN_LEVEL; }

CAT_TYPE YoungestGrownCat() {
    const auto& cats = User().userCatData.CatList;
    return std::ranges::find(cats.rbegin(), cats.rend(), GROWN_LEVEL, &CatData::level)->type;
}

bool CanTap(Driver& game, const Selector& selector) {
    return game.Sees(selector) && drive::ObstacleToTapping(*game.Find(selector).object).empty();
}

bool TapIfFree(Driver& game, const Selector& selector) {
    if (!CanTap(game, selector)) return false;
    game.Tap(selector);
    return true;
}

/// No speech balloon, button or cat lies over that point of the world.
/// No button and no cat takes a press there: a cat's ears and tail reach past its touch box.
bool IsClear(Vec2 point) {
    return !EventSystem::Raycast(drive::FlipY(drive::WorldToScreen(point))) &&
           !Physics::OverlapPoint(point, LayerMask::Of({TouchManager::LAYER_TARGET_A})) &&
           !ContentSelectTouchManager::Instance()->LiftAt(point);
}

/// Scrolls to a thing on the floor, and taps it when nobody stands in the way.
void GoAndTap(Driver& game, const Selector& thing) {
    BringIntoView(game, thing);
    const Vec2 point = game.Find(thing).object->GetComponentInChildren<Collider>()->Bounds().Center();
    game.WaitUntil(thing.Description() + " is clear", [&] { return IsClear(point); }, 120);
    game.Tap(drive::WorldToScreen(point));
    game.WaitSeconds(1);
}

bool IsInOpenRoom(const SceneObject& object) {
    const Rect rooms = ContentSelectTouchManager::Instance()->CatBoundray->Bounds();
    return std::abs(object.Position().x - rooms.Center().x) < rooms.Size().x / 2;
}

/// The first toy in the open rooms of this world that passes the test.
Ref<ToyItem> FindToy(Driver& game, const std::function<bool(const ToyItem&)>& test) {
    for (const auto& sighting : game.FindAll(With("ToyItem").Where("in an open room", IsInOpenRoom))) {
        if (const auto toy = sighting.object->GetComponent<ToyItem>(); test(*toy)) return toy;
    }
    return {};
}

bool HasToy(TOY_TYPE type) {
    const auto toy = User().ContentSelectData.GetToyData(Tables().GetDBToyData(type).id);
    return toy && toy->IsOpen;
}

bool NeedsCare(const CatData& cat) {
    const bool isDue = DateTime::UtcNow().SecondsSince(cat.inittime) >= Tables().GetDBCatData(cat.type).openTime;
    return cat.level == BABY_LEVEL || isDue;
}

/// The cheapest piece of each store, as far as the coins go.
std::vector<CatCustomizeStoreData> ShoppingList() {
    std::vector<CatCustomizeStoreData> list;
    int coins = Coins();
    for (const CatCustomizeStore& store : Tables().CatCustomizeContainer().CustomizeStoreDatas) {
        const auto item = std::ranges::find_if(store.CustomizeStoreDatas, [](const auto& item) {
            return item.Producttype == PRODUCTTYPE::gold &&
                   !User().customizeData.Confirm(item.CustomizeType, item.Index);
        });
        if (item == store.CustomizeStoreDatas.end() || item->cost > coins) continue;
        coins -= item->cost;
        list.push_back(*item);
    }
    return list;
}

/// The one won least often; but every other time, one of the two that bring presents.
GAME_TYPE ChooseGame(int gamesSoFar) {
    std::vector<GAME_TYPE> games = {GAME_TYPE::run, GAME_TYPE::jump};
    if (gamesSoFar % 2 == 1 || User().ContentSelectData.CheckTakeGiftItem() < 0) {
        for (const auto& [game, wins] : User().miniGameData.GameDictionary) games.push_back(GAME_TYPE(game));
    }
    return std::ranges::min(games, {}, [](GAME_TYPE game) { return User().miniGameData.GetPlayCount(game); });
}

}  // namespace

Diary::Moment Child::Now() const { return {_visit, (_earlierFrames + _game.Frame()) / FRAMES_A_MINUTE, _games}; }

void Child::Visit(double minutes) {
    ++_visit;
    _hasShopped = _hasSeenGarden = false;
    Arrive();
    while (_game.Frame() < minutes * FRAMES_A_MINUTE) DoTheNextThing();
}

void Child::Leave() {
    _earlierFrames += _game.Frame();
    _game.Quit();
}

void Child::Arrive() {
    _game.Launch();
    _game.TapWhenShown("Play");
    _game.WaitForScene("00.Intro");
    _game.WaitUntil(
        "a world is there", [&] { return (IsInHouse(_game) || IsInGarden(_game)) && !_game.IsLoading(); }, 60);
    EXPECT_TRUE(std::ranges::includes(Diary::Belongings(), _diary.Known())) << "something was lost overnight";
    tutorial_steps::PlayUntil(_game, "their end", [&] {
        NoteNews();
        return LevelOf(CAT_TYPE::orange) == GROWN_LEVEL;
    });
    Settle();
}

// Lets whatever has begun come to its end: a cut scene, a lesson, the daily gift, a close-up view.
void Child::Settle() {
    for (int glances = 0, quiet = 0; quiet < QUIET_GLANCES; ++glances) {
        if (glances == MOST_GLANCES) _game.Fail("The world never becomes the child's own again.");
        _game.WaitSeconds(GLANCE_SECONDS);
        const bool isFree = !_game.IsLoading() && _game.Count(With("PopupUIBase")) == 0 && CanTap(_game, "CatButton");
        quiet = isFree ? quiet + 1 : 0;
        if (isFree || _game.IsLoading()) continue;
        if (IsInGarden(_game) && !Prefs::HasKey(DGameKeyBundle::Content_Outside_Tutorial)) {
            garden_steps::PlayGardenTutorial(_game);
        }
        if (!TapIfFree(_game, "Panel/Close")) TapIfFree(_game, "LeaveViewButton");
    }
    NoteNews();
}

void Child::NoteNews() {
    const auto news = _diary.Update(Now());
    if (!news.empty()) _game.Shot(fmt::format("{:05.1f}_{}", Now().minutes, news.front()));
}

void Child::DoTheNextThing() {
    _hasSeenGarden |= IsInGarden(_game);
    const bool wasBusy = RaiseACat() || OpenAPresent() || TryANewToy() || CombineTwoCats() || PickUpLitter() ||
                         BuyAnEgg() || BuyAToy() || TakeAPhoto() || BuyClothes() || BuyACapsule() || ChangeWorld();
    if (!wasBusy) {
        Potter();
        PlayAGame();
    }
    Settle();
}

bool Child::RaiseACat() {
    if (!IsInHouse(_game)) return false;
    for (const CatData& cat : User().userCatData.CatList) {
        if (cat.level == GROWN_LEVEL || !NeedsCare(cat)) continue;
        const CAT_TYPE type = cat.type;
        tutorial_steps::RaiseCat(_game, type);
        if (type == Tables().DoorCat()) garden_steps::WatchDoorOpen(_game);
        if (IsInHouse(_game) && User().ContentSelectData.ConfirmToyItem(Tables().GetDBToyData(TOY_TYPE::showcase).id)) {
            showcase_steps::WatchPresentsArrive(_game);
        }
        return true;
    }
    return false;
}

bool Child::OpenAPresent() {
    const auto toy = FindToy(_game, [](const ToyItem& toy) { return toy.toyData && !toy.IsOpen(); });
    if (!toy) return false;
    GoAndTap(_game, toy->Object());
    if (toy->IsOpen()) _untriedToys.push_back(toy->mapToy);
    return true;
}

bool Child::TryANewToy() {
    const auto toy = FindToy(_game, [&](const ToyItem& toy) {
        const bool leadsAway = toy.mapToy == TOY_TYPE::dressroom || toy.mapToy == TOY_TYPE::studio;
        return std::ranges::count(_untriedToys, toy.mapToy) > 0 && !leadsAway && toy.IsEmptyAny();
    });
    if (!toy) return false;
    std::erase(_untriedToys, toy->mapToy);
    CarryCat(_game, YoungestGrownCat(), toy->mapToy);
    _game.WaitUntil(fmt::format("a cat is on the {}", toy->mapToy), [&] { return !toy->IsEmptyAll(); }, 2);
    _game.WaitSeconds(RIDE_SECONDS / 4);
    _game.Shot(fmt::format("{:05.1f}_on_{}", Now().minutes, toy->mapToy));
    _game.WaitSeconds(RIDE_SECONDS * 3 / 4);
    return true;
}

bool Child::CombineTwoCats() {
    if (!IsInHouse(_game)) return false;
    for (const DBCatData& recipe : Tables().DBCatDataList()) {
        if (recipe.combine.empty() || LevelOf(recipe.catType) >= 0) continue;
        if (!std::ranges::all_of(recipe.combine, IsGrown)) continue;
        // A cat waits on the machine for only so long, so both are called to it first.
        BringIntoView(_game, Toy(TOY_TYPE::combine));
        for (const int id : recipe.combine) {
            ChooseFromCatList(_game, Tables().GetDBCatData(id).catType);
            CarryCat(_game, Tables().GetDBCatData(id).catType, TOY_TYPE::combine);
        }
        _game.WaitSeconds(1);
        if (_game.Count(Selector("Ready").Under("Toy_combine")) == 0) return true;  // another try
        GoAndTap(_game, "CombineButton");
        _game.WaitUntil("the new egg is there", [&] { return LevelOf(recipe.catType) == EGG_LEVEL; });
        return true;
    }
    return false;
}

bool Child::PickUpLitter() {
    const Selector litter = With("GarbageItem").Where("in sight", [](const SceneObject& piece) {
        return drive::IsShown(piece) && IsClear(piece.Position());
    });
    if (!_game.Sees(litter)) return false;
    const auto piece = _game.Find(litter);
    _game.Tap(piece.screen);
    return !piece.object || !piece.object->IsActive();
}

bool Child::BuyAnEgg() {
    for (const DBCatData& cat : Tables().DBCatDataList()) {
        if (!cat.combine.empty() || LevelOf(cat.catType) >= 0 || cat.cost > Coins()) continue;
        ChooseFromCatList(_game, cat.catType);
        return true;
    }
    return false;
}

bool Child::BuyAToy() {
    const auto toy = FindToy(_game, [](const ToyItem& toy) {
        return !toy.toyData && toy.toyDBData->cost > 0 && toy.toyDBData->cost <= Coins();
    });
    if (!toy) return false;
    GoAndTap(_game, toy->Object());
    _game.WaitSeconds(2);
    if (toy->IsOpen()) _untriedToys.push_back(toy->mapToy);
    return true;
}

bool Child::BuyACapsule() {
    if (!IsInHouse(_game) || !HasToy(TOY_TYPE::ballmachine) || showcase_steps::IsShowcaseFull()) return false;
    if (Coins() < ToyItemBallMachine::PRICE) return false;
    showcase_steps::BuyCapsule(_game);
    return true;
}

bool Child::TakeAPhoto() {
    if (!IsInHouse(_game) || !HasToy(TOY_TYPE::studio) || GameData::FirstSketchbookSave()) return false;
    studio_steps::TakeAPhotoOf(_game, YoungestGrownCat());
    album_steps::OpenAlbum(_game);
    EXPECT_NE(album_steps::PhotoIn(_game, 0), "empty");
    _game.Shot(fmt::format("{:05.1f}_album", Now().minutes));
    album_steps::LeaveAlbum(_game);
    return true;
}

bool Child::BuyClothes() {
    if (_hasShopped || !IsInHouse(_game) || !HasToy(TOY_TYPE::dressroom)) return false;
    const auto list = ShoppingList();
    if (list.size() < 2 && (list.empty() || Coins() < 2 * list.front().cost)) return false;  // not worth the walk
    _hasShopped = !showcase_steps::IsShowcaseFull();  // after that, there is little else to save for
    dress_steps::EnterDressRoom(_game, YoungestGrownCat());
    for (const auto& item : list) dress_steps::ChooseItem(_game, item.CustomizeType, item.Index);
    dress_steps::ConfirmOutfit(_game);
    dress_steps::ComeHomeToParty(_game);
    return true;
}

// One look at the garden in each visit. The eggs are in the house.
bool Child::ChangeWorld() {
    if (IsInHouse(_game) && (_hasSeenGarden || !User().ContentSelectData.OutSideOpen)) return false;
    if (IsInGarden(_game)) Potter();
    const bool wasInHouse = IsInHouse(_game);
    GoAndTap(_game, Toy(TOY_TYPE::balloon));
    wasInHouse ? WaitForGarden(_game) : WaitForHouse(_game);
    return true;
}

// Watches the cats, and gives a jelly to each that asks for one.
void Child::Potter() {
    for (int second = 0; second < JELLY_SECONDS; ++second) {
        TapIfFree(_game, BalloonFor("jelly"));
        _game.WaitSeconds(1);
    }
}

void Child::PlayAGame() {
    MiniGames::PlayAndWin(_game, ChooseGame(_games), YoungestGrownCat());
    ++_games;
}
