// The test menu's entries that change the saved state.

#include "data/d_game_key_bundle.h"
#include "data/game_data.h"
#include "data/saved/user_data.h"
#include "data/world_link.h"
#include "devtools/test_menu/m_test.h"
#include "engine/prefs/prefs.h"

namespace Tuvani::Velvetpaw {
namespace {

using enum WorldLink::TestAction;

// Without a current world the action is dropped, though a change made to the saved data before it
// stands.
void Show(WorldLink::TestAction action) {
    if (const auto world = WorldLink::Current()) world->RunTestAction(action);
}

}  // namespace

void UserData::Test() {
    // The entries are registered anew at each Init, so earlier ones are cleared first. This has to
    // precede the Add calls, or their entries would go too.
    MTest::Clear();
    AddToyTests();
    AddCatTests();
    AddGameTests();
    AddCoinTests();

    const auto claimNextGift = [this] {
        DateTime& lastTime = AttendancyData._AttendancyInfo.lastTime;
        // Moves the last time two days back, so that a gift can be claimed again without waiting
        // for another day. If ConfirmDay still refuses, nothing is given or shown.
        lastTime = lastTime - std::chrono::days(2);
        if (!AttendancyData.ConfirmDay()) return;
        AttendancyData.ADDItem();
        Show(ShowAttendance);
    };
    MTest::AddButton("출석체크@반응없으면 모든 아이템 완료", {this, claimNextGift});
}

void UserData::AddToyTests() {
    const auto listToys = [this] {
        for (const ToyData& toy : ContentSelectData.ToyDataList) {
            Log::Debug("{}", GameData::Instance()->GetDBToyData(toy.id).ToyType);
        }
    };
    const auto removeHiddenToys = [this] {
        // These are the same two toys as in HiddenReward; one added there has to be added here
        // too, or this button leaves it behind.
        for (const TOY_TYPE toy : {TOY_TYPE::showcase, TOY_TYPE::ballmachine}) {
            ContentSelectData.RemoveToy(GameData::Instance()->GetDBToyData(toy).id);
        }
    };
    MTest::AddButton("놀잇감@탑승가능한 놀잇감 보기", {this, [] { Show(PickWishedToy); }});
    MTest::AddButton("놀잇감@소지한 놀잇감 보기", {this, listToys});
    MTest::AddButton("놀잇감@히든@추가", {this, &UserData::HiddenReward});
    MTest::AddButton("놀잇감@히든@삭제", {this, removeHiddenToys});
    MTest::AddButton("놀잇감@히든@데이터 삭제", {this, [this] { HiddenData.Clear(); }});
}

void UserData::AddCatTests() {
    for (const CAT_TYPE type : AllCatTypes()) {
        // The type is captured by value, because the buttons run after the loop variable is gone.
        const auto remove = [this, type] {
            if (type == CAT_TYPE::cookie) userCatData.RemoveCat(type);
        };
        const auto showRecipe = [type] {
            if (type == CAT_TYPE::pompitto) return;  // the guide has no row
            const auto tables = GameData::Instance();
            // The search takes the cat's id and gives null when it finds no row, which is logged
            // as none.
            const DBCatData* recipe = tables->FindCombineDBCatData(tables->GetDBCatData(type).id);
            Log::Debug("{}", recipe ? recipe->catType : CAT_TYPE::none);
        };
        MTest::AddButton("고양이@추가@" + ToString(type), {this, [this, type] { userCatData.AddCat(type, false); }});
        MTest::AddButton("고양이@삭제@" + ToString(type), {this, remove});
        MTest::AddButton("고양이@조합 보기@" + ToString(type), {this, showRecipe});
    }
    MTest::AddButton("고양이@모든 고양이 소환", {this, [] { Show(CallEveryCat); }});
}

void UserData::AddGameTests() {
    for (int index = 0; index < GAME_COUNT; ++index) {
        // The plain index is what the game record's methods take; the enum value serves for the
        // label and the comparison below.
        const auto game = static_cast<GAME_TYPE>(index);
        const auto complete = [this, index] {
            miniGameData.GameCompleted(index);
            Show(ApplyArea);
        };
        const auto reset = [this, index, game] {
            miniGameData.TestGameCountReset(index);
            if (game != GAME_TYPE::food) return;
            // The food game has two saved keys of its own besides the count, so its reset has to
            // delete them as well.
            Prefs::DeleteKey(DGameKeyBundle::FoodPlayInfo);
            Prefs::DeleteKey(DGameKeyBundle::FoodLastThema);
        };
        MTest::AddButton(fmt::format("게임@추가@{0}", game), {this, [this, index] { miniGameData.AddGame(index); }});
        MTest::AddButton(fmt::format("게임@완료@{0}", game), {this, complete});
        MTest::AddButton(fmt::format("게임@초기화@{0}", game), {this, reset});
    }
}

void UserData::AddCoinTests() {
    const auto add = [this] {
        protocalData.AddGold(100);
        Show(CountCoins);
    };
    const auto spend = [this] {
        // The world is told only when CostGold reports success; when it refuses, nothing is shown.
        if (protocalData.CostGold(10)) Show(CountCoins);
    };
    const auto spendAll = [this] {
        // Asks for exactly the gold that is held, so success leaves 0.
        if (protocalData.CostGold(protocalData.gold())) Show(SetCoins);
    };
    MTest::AddButton("골드@100골드 추가", {this, add});
    MTest::AddButton("골드@10골드 소비", {this, spend});
    MTest::AddButton("골드@골드 0", {this, spendAll});
}

}  // namespace Tuvani::Velvetpaw
