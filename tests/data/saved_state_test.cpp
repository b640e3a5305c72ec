/*
 * Drives the saved state through its public calls and compares what lands in the preferences, in
 * memory, in the log and in the recording world. Nearly every test begins from a prepared save,
 * acts, and often loads again with UserControl::Init, since a load is where damaged records are
 * mended and where time spent away counts. The clock moves only when a test jumps it, so dates and
 * day changes can be given exactly. Loading replaces the cat objects, so tests fetch them anew
 * from User() instead of keeping references.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/core/trace.h"
#include "recording_world.h"
#include "services/analytics/firebase_manager.h"
#include "support/data_test.h"
#include "support/time_zone.h"

namespace Tuvani::Velvetpaw {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using enum CAT_TYPE;
namespace Keys = DGameKeyBundle;

/// The clock starts at 19:00 local time.
class SavedData : public DataTest {
protected:
    static std::string Stored(const char* key) { return Prefs::GetString(key); }
    static UserCatData& Cats() { return User().userCatData; }
    static ContentSelectData& Worlds() { return User().ContentSelectData; }
    static GarbageData& Litter() { return User().GarbageData; }
    static int Id(TOY_TYPE toy) { return Tables().GetDBToyData(toy).id; }

    // The jump must come before the load, because it is the load that compares the stored times
    // with the clock.
    static void ComeBackAfter(std::chrono::seconds away) {
        Time::JumpWallClock(away);
        UserControl::Init();
    }

    // Tests that check traced events call this before Begin, so that what happens from there on is
    // heard.
    void ListenToAnalytics() {
        FirebaseManager::Instance()->Init();
        RunFrames(2);
    }

    // POSIX turns the sign round: "KST-9" is nine hours ahead of UTC, so 19:00 local time is
    // 10:00Z in the cats' records and 19:00+09:00 in the litter's.
    TimeZone zone{"KST-9"};
    // Optional, so that a test can play without a world by reset() and bring one back by
    // emplace().
    std::optional<RecordingWorld> world{std::in_place};
};

TEST_F(SavedData, AFirstRunStoresOnlyTheTwoCatsAndTheLitter) {
    UserControl::Init();

    EXPECT_THAT(Prefs::All(), ElementsAre(Key("velvetpaw_catdata"), Key("velvetpaw_garbage")));
    // Cats are 18, pompitto, already at level 2, and 0, strawberry, at level 0. The text is
    // compared exactly, so the order of the fields counts too.
    EXPECT_EQ(Stored(Keys::UserCat),
              R"([{"type":18,"level":2,"inittime":"2026-03-01T10:00:00Z","spwanpoint":0,"crackCount":0,"milkCount":0,)"
              R"("parts":{}},{"type":0,"level":0,"inittime":"2026-03-01T10:00:00Z","spwanpoint":0,"crackCount":0,)"
              R"("milkCount":0,"parts":{}}])");
    EXPECT_EQ(
        Stored(Keys::Garbage),
        R"({"GarbagePointList":[],"CreateCount":0,"LastTime":"2026-03-01T19:00:00+09:00","OnRefreshHandler":null})");
    // Hair 0 is owned although no customize record has been stored yet: the defaults live in
    // memory until something changes.
    EXPECT_TRUE(User().customizeData.Confirm(CAT_CUSTOMIZE::hair, 0));
    EXPECT_FALSE(User().customizeData.Confirm(CAT_CUSTOMIZE::hair, 12));
}

TEST_F(SavedData, EachChangeIsStoredInItsFormAndReadBack) {
    UserControl::Init();
    Cats().RemoveCat(pompitto);
    Cats().CatCractCount(strawberry);
    Cats().CatMilkCount(strawberry);
    // Moves inittime back by twenty minutes, from 10:00 to the 09:40 expected below.
    Cats().CatBonusTime(strawberry);
    // Wing goes on before hair, and the stored parts keep that order instead of the one used in
    // the customize record.
    Cats().SetEquipPart(strawberry, CAT_CUSTOMIZE::wing, 3);
    Cats().SetEquipPart(strawberry, CAT_CUSTOMIZE::hair, 1);
    Worlds().AddToy(Id(TOY_TYPE::dressroom));
    Worlds().FirstPraticleToy(Id(TOY_TYPE::dressroom));
    User().protocalData.AddGold(7);
    Worlds().BuyFood({.id = 4, .cost = 2});
    // The second 3 changes nothing: the alarm list becomes [3,1], in order of arrival, and game 3
    // is not counted as played until it is completed.
    for (const int game : {3, 1, 3}) User().miniGameData.AddGame(game);
    User().miniGameData.GameCompleted(3);
    User().AttendancyData.ADDItem();

    // Gold is 7 earned less 2 for the food. The first day's gift adds no coins; it shows as 12 in
    // the hair list, and the attendance record already names the next day as lastTime.
    const PrefMap expected = {
        {"velvetpaw_catdata", R"([{"type":0,"level":0,"inittime":"2026-03-01T09:40:00Z","spwanpoint":0,)"
                              R"("crackCount":1,"milkCount":1,"parts":{"wing":3,"hair":1}}])"},
        {"velvetpaw_toydata", R"([{"id":2,"IsOpen":false,"boxIndex":0,"IsFirstParticle":true}])"},
        {"velvetpaw_content_boxbumner", 1},
        {"velvetpaw_contentarea", R"({"0":1,"1":0})"},
        {"velvetpaw_user_gold", 5},
        {"velvetpaw_fooddata", "[4]"},
        {"velvetpaw_minigamedata", R"({"3":1,"1":0})"},
        {"velvetpaw_minigamedataalarm", "[3,1]"},
        {"velvetpaw_attendancy", R"({"lastTime":"2026-03-02T19:00:00+09:00","lastIndex":1})"},
        {"velvetpaw_customizedic_key", R"({"hair":[0,1,2,12],"eye":[0,1],"neck":[0,1],"wing":[0]})"},
    };
    // Taken before the load to show that a Ref turns false once its cat has been replaced, so no
    // caller can go on using the old object.
    const Ref<CatData> staleCat = Cats().GetCatData(strawberry);
    UserControl::Init();
    // A superset, because the litter record is stored as well and is not listed above.
    EXPECT_THAT(Prefs::All(), testing::IsSupersetOf(expected));
    EXPECT_FALSE(staleCat);
    EXPECT_EQ(Cats().GetPart(strawberry, CAT_CUSTOMIZE::wing), 3);
    EXPECT_EQ(Cats().GetPart(strawberry, CAT_CUSTOMIZE::eye), -1);
    EXPECT_TRUE(Worlds().GetToyData(2)->IsFirstParticle);
    EXPECT_EQ(User().miniGameData.GetPlayCount(GAME_TYPE::trampoline), 1);
    EXPECT_FALSE(User().AttendancyData.ConfirmDay());
}

TEST_F(SavedData, ARecordThatCannotBeReadIsSetAsideAndSparesTheOthers) {
    // The texts fail in different ways: cut short, empty where cats are required, of the wrong
    // JSON type, or with values out of range. In the third, neither cat is usable, which ends like
    // the empty list.
    const std::pair<std::string, std::string> cases[] = {
        {Keys::UserCat, R"([{"type":18,"lev)"},
        {Keys::UserCat, "[]"},
        {Keys::UserCat, R"([{"type":40,"level":2},{"type":1,"level":3}])"},
        {Keys::Content_FoodData, "null"},
        {Keys::Content_ContentArea, "[4,2]"},
        {Keys::MiniGameAlarm, "{}"},
        {Keys::Attendancy, R"({"lastIndex":-1})"},
        {Keys::Garbage, R"({"GarbagePointList":[],"LastTime":"soon"})"},
        {Keys::HiddenShowcase, "3"},
        {Keys::UserGold, "many"},
    };
    for (const auto& [key, text] : cases) {
        SCOPED_TRACE(key + " " + text);
        Prefs::DeleteAll();
        // Everything is owned before one record is replaced, so any loss in another record shows
        // up in the counts below.
        Begin(SavedState::EverythingOwned().Figures(2).Set(key, text));

        EXPECT_EQ(Prefs::GetString(key + "_damaged"), text);
        EXPECT_NE(Prefs::GetString(key), text);
        // Without a usable cat record the player gets the two cats of a first run; damage
        // elsewhere leaves all 19.
        EXPECT_EQ(Cats().CatList.size(), key == Keys::UserCat ? 2u : 19u);
        EXPECT_EQ(Worlds().ToyDataList.size(), 27u);
        EXPECT_EQ(User().protocalData.gold(), key == Keys::UserGold ? 0 : 500);
        EXPECT_EQ(User().HiddenData._catList.size(), key == Keys::HiddenShowcase ? 0u : 2u);
        // Holds even when the area record itself is the damaged one: the areas are then worked out
        // again from what is owned.
        EXPECT_EQ(Stored(Keys::Content_ContentArea), R"({"0":4,"1":2})") << "what is owned must stay within reach";
    }
}

/// Turns a whole record into a damaged one.
using Spoil = std::function<std::string(std::string)>;

/// Adds an entry at the end of a list or a map that holds some already.
Spoil Append(std::string entry) {
    // Inserts before the closing bracket: "[4,6]" with "99,4" becomes "[4,6,99,4]". An empty list
    // would get a stray comma, hence the need for an entry already there.
    return [entry](std::string text) { return text.insert(text.size() - 1, "," + entry); };
}

/// Changes the first place where `whole` stands.
Spoil Replace(std::string whole, std::string spoiled) {
    return [whole, spoiled](std::string text) {
        const size_t at = text.find(whole);
        // Guards against a case that damages nothing; without the text, replace would throw
        // out_of_range for the position npos.
        EXPECT_NE(at, text.npos) << whole;
        return text.replace(at, whole.size(), spoiled);
    };
}

TEST_F(SavedData, OneBadEntryIsMendedOrLeftOutAndTheRestIsKeptInItsForm) {
    // Last visited at 18:00, an hour before the clock starts, so the load brings no new litter
    // that would blur the comparison.
    const std::string litter = R"({"GarbagePointList":[{"zone":0,"area":3,"itemindex":0},{"zone":1,"area":7,)"
                               R"("itemindex":4}],"CreateCount":2,"LastTime":"2026-03-01T18:00:00+09:00",)"
                               R"("OnRefreshHandler":null})";
    struct Case {
        std::string key;
        Spoil spoil;
        std::string whole;  ///< empty for the saved game's own
    };
    // Entries that are unknown or repeat an earlier one are dropped, while a bad number inside a
    // good entry is mended: crackCount -4 and boxIndex 7 both return to 0. Garden area 20 is the
    // first past the end, as twenty spots run from 0 to 19.
    const Case cases[] = {
        {Keys::UserCat, Replace(R"("parts":{})", R"("parts":{"hair":999,"hat":1})")},
        {Keys::UserCat, Replace(R"("crackCount":0)", R"("crackCount":-4)")},
        {Keys::UserCat, Append(R"({"type":40,"level":2})")},
        {Keys::UserCat, Append(R"({"type":1,"level":2})")},
        {Keys::Content_ToyData, Append(R"({"id":99})")},
        {Keys::Content_ToyData, Replace(R"("boxIndex":0)", R"("boxIndex":7)")},
        {Keys::Content_FoodData, Append("99,4"), "[4,6]"},
        {Keys::Content_ContentArea, Append(R"("7":1)")},
        {Keys::Content_ContentArea, Replace(R"("1":2)", R"("1":9)")},
        {Keys::Cat_customizeDic, Replace(R"("hair":[)", R"("hair":[999,"x",)")},
        {Keys::Cat_customizeDic, Append(R"("hat":[1])")},
        {Keys::MiniGame, Append(R"("6":3)")},
        {Keys::MiniGame, Replace(R"("0":0)", R"("0":-2)")},
        {Keys::MiniGameAlarm, Append("6"), "[1]"},
        {Keys::Garbage, Replace("}],", R"(},{"zone":1,"area":20,"itemindex":0}],)"), litter},
        {Keys::Garbage, Replace("}],", R"(},{"zone":0,"area":3,"itemindex":1}],)"), litter},
        {Keys::Garbage, Replace(R"("itemindex":0)", R"("itemindex":9)"), litter},
        {Keys::HiddenShowcase, Append("0,40")},
    };
    for (const auto& [key, spoil, whole] : cases) {
        Prefs::DeleteAll();
        SavedState state = SavedState::EverythingOwned().Figures(2);
        // Must come before the record is read, so that `before` is the text the damage is applied
        // to. It also has to be in the form the game writes, because the mended record is compared
        // with it character by character.
        if (!whole.empty()) state.Set(key, whole);
        const std::string before = std::get<std::string>(state.Values().at(key));
        const std::string damaged = spoil(before);
        SCOPED_TRACE(key + " " + damaged);
        testing::internal::CaptureStderr();
        Begin(state.Set(key, damaged));
        const std::string log = testing::internal::GetCapturedStderr();

        EXPECT_EQ(Stored(key.c_str()), before) << "stored again as it was before the damage";
        EXPECT_EQ(Prefs::GetString(key + "_damaged"), damaged);
        EXPECT_THAT(log, testing::HasSubstr("[warning] the saved record " + key + ": "));
        EXPECT_EQ(Cats().CatList.size(), 19u);
        // Hair 999 is dropped, not put on; -1 means that nothing is worn.
        EXPECT_EQ(Cats().GetPart(pompitto, CAT_CUSTOMIZE::hair), -1);
        EXPECT_EQ(Worlds().ToyDataList.size(), 27u);
        EXPECT_EQ(User().miniGameData.GameDictionary.size(), 6u);
        EXPECT_EQ(User().HiddenData._catList.size(), 2u);
        EXPECT_EQ(Stored(Keys::Content_ContentArea), R"({"0":4,"1":2})");
        // Loading once more would set aside a second copy if the rewritten record still held
        // something unreadable.
        UserControl::Init();
        EXPECT_FALSE(Prefs::HasKey(key + "_damaged_2")) << "what was stored again is whole";
    }
}

TEST_F(SavedData, AnEntryNestedTooDeepIsLeftOutAloneWithOneLine) {
    // Seventy levels, past the limit of 64. In the first case they sit inside one cat's entry, so
    // that cat is lost and 18 of 19 remain; in the second they sit in an added toy, so all 27
    // stay.
    const std::string deep = std::string(70, '[') + std::string(70, ']');
    const std::pair<std::string, Spoil> cases[] = {
        {Keys::UserCat, Replace(R"("parts":{})", R"("parts":{},"more":)" + deep)},
        {Keys::Content_ToyData, Append(R"({"id":3,"IsOpen":true,"more":)" + deep + "}")},
    };
    for (const auto& [key, spoil] : cases) {
        Prefs::DeleteAll();
        SavedState state = SavedState::EverythingOwned();
        const std::string damaged = spoil(std::get<std::string>(state.Values().at(key)));
        SCOPED_TRACE(key);
        testing::internal::CaptureStderr();
        Begin(state.Set(key, damaged));
        const std::string log = testing::internal::GetCapturedStderr();

        EXPECT_EQ(Cats().CatList.size(), key == Keys::UserCat ? 18u : 19u);
        EXPECT_EQ(Worlds().ToyDataList.size(), 27u);
        EXPECT_EQ(Prefs::GetString(key + "_damaged"), damaged);
        const std::string line = "[warning] the saved record " + key + ": ";
        EXPECT_THAT(log, testing::HasSubstr(line));
        EXPECT_THAT(log, testing::HasSubstr("is left out, as it cannot be read: Nested more than 64 deep"));
        // First and last find agree only if the line occurs once; the check above has ruled out
        // that both are npos.
        EXPECT_EQ(log.find(line), log.rfind(line)) << log;
    }
}

TEST_F(SavedData, EachLaterDamageIsKeptAsideBesideTheEarlierOnes) {
    // The third text equals the first, so four damages make three copies: the plain name, "_2" and
    // "_3".
    const std::string damages[] = {R"([{"id":1},{"id":99}])", R"([{"id":98},{"id":1}])", R"([{"id":1},{"id":99}])",
                                   "["};
    const auto aside = [](const char* copy) { return std::string(Keys::Content_ToyData) + "_damaged" + copy; };
    Begin(SavedState());
    for (const std::string& damage : damages) {
        Prefs::SetString(Keys::Content_ToyData, damage);
        UserControl::Init();
    }
    EXPECT_EQ(Prefs::GetString(aside("")), damages[0]);
    EXPECT_EQ(Prefs::GetString(aside("_2")), damages[1]);
    EXPECT_EQ(Prefs::GetString(aside("_3")), "[") << "a damage seen before is kept once";
    EXPECT_FALSE(Prefs::HasKey(aside("_4")));
    EXPECT_THAT(Worlds().ToyDataList, IsEmpty());
}

TEST_F(SavedData, ANewEggTakesTheFirstSpotThatNoSmallCatHolds) {
    // Sherbet's growth gives up its spot. With 0 and 2 still held, mint gets 1, and soda has to
    // pass over 2 and gets 3.
    Begin(SavedState().Cats({sherbet, lemon}, BABY_LEVEL));
    Cats().CatLevelUp(sherbet);
    Cats().AddCat(mint);
    Cats().AddCat(soda);
    EXPECT_EQ(Cats().GetCatData(mint)->spwanpoint, 1);
    EXPECT_EQ(Cats().GetCatData(soda)->spwanpoint, 3);
}

TEST_F(SavedData, GrowingPaysOnceAndThenTellsTheListeners) {
    ListenToAnalytics();
    Begin(SavedState());
    std::vector<std::string> heard;
    // The suffix tells whether game 2 is already granted while the listener runs, so "update paid"
    // shows that the reward goes in before the message goes out.
    Cats().OnRefreshHandler.Add(WholeRun(), [&](UserCatData&, const std::string& message) {
        heard.push_back(message + (User().miniGameData.Confirm(2) ? " paid" : ""));
    });

    // Rounds two and three repeat calls that have already taken effect, and must add no message,
    // alarm or event.
    for (int times = 0; times < 3; ++times) {
        Cats().AddCat(cheese);
        Cats().CatLevelUp(cheese);
        Cats().CatLevelUp(strawberry);
    }
    // With true the listeners hear nothing, yet the event for the egg is still traced.
    Cats().AddCat(mint, true);

    EXPECT_THAT(heard, ElementsAre("add", "update", "update paid"));
    EXPECT_THAT(world->TakeCalls(), ElementsAre("alarm cheese")) << "the tutorial pays strawberry's reward";
    EXPECT_THAT(Trace::Take(Trace::Kind::Event),
                ElementsAre("session_start_cheese_Egg", "session_start_cheese_Grow", "session_start_strawberry_Grow",
                            "session_start_mint_Egg"));
}

TEST_F(SavedData, RewardsReachTheWorldInOrder) {
    Begin(SavedState());
    // The calls do not simply follow the list: the games stand first and fifth, but give one alarm
    // for both, after the coin box and the toy. The two toy entries lead to a single toy call, and
    // the door comes last.
    User().Reward({{"game", 1}, {"Toy", 1}, {"coinbox", 7}, {"toy", 0}, {"game", 3}, {"open"}}, Cats().GetCatData(0));
    EXPECT_THAT(world->TakeCalls(),
                ElementsAre("coin box 7", "toy cushion", "recipe card", "alarm strawberry", "door"));
    EXPECT_THAT(User().miniGameData.AlarmList, ElementsAre(1, 3));
}

TEST_F(SavedData, GiftsComeInCyclingBoxesAndBoughtToysUnwrapped) {
    Begin(SavedState().Set(Keys::Content_Boxnumber, 4));
    const int gift = Id(TOY_TYPE::train), bought = Id(TOY_TYPE::swing);
    // The repeated gift and the unknown id 99 go through the same call and must leave no trace.
    // The tube comes last so that its smaller area meets a garden that is already at 2.
    for (const int id : {gift, gift, 99, bought, Id(TOY_TYPE::tube)}) Worlds().AddToy(id, true);

    EXPECT_EQ(Worlds().GetToyData(gift)->boxIndex, 4);
    EXPECT_EQ(Worlds().GetToyData(bought)->boxIndex, 0);
    EXPECT_EQ(Worlds().ContentArea.at(GARDEN_WORLD), 2) << "the tube's smaller area must not shrink the garden";
    // A toy with box 0 is not wrapped, so there is nothing to open; a gift opens once. Only that
    // opening reaches the world, not the adding.
    EXPECT_FALSE(Worlds().OpenToy(bought));
    EXPECT_TRUE(Worlds().OpenToy(gift));
    EXPECT_FALSE(Worlds().OpenToy(gift));
    EXPECT_THAT(world->TakeCalls(), ElementsAre("toy train"));
}

TEST_F(SavedData, RunAndJumpEarnToysAndGardenToysWaitForTheGarden) {
    world.reset();
    Begin(SavedState::AfterTutorial().Game(GAME_TYPE::food));
    MiniGameData& games = User().miniGameData;
    EXPECT_FALSE(games.GameCompleted(2));
    EXPECT_FALSE(games.GameCompleted(4));
    EXPECT_FALSE(games.Confirm(4));

    while (const auto toy = games.GameCompleted(0)) EXPECT_EQ(Tables().GetDBToyData(toy->id).area, HOUSE_WORLD);
    // The loop above ends once no house toy is left. With the garden closed there is then nothing
    // to promise, which -1 says.
    EXPECT_EQ(Worlds().CheckTakeGiftItem(), -1);
    EXPECT_FALSE(Worlds().ConfirmGetRewardToy());

    Worlds().SetOutSideOpen();
    // Has to be asked before the game is completed, since completing it hands out the very toy the
    // promise is about.
    const int promisedBox = Worlds().CheckTakeGiftItem();
    EXPECT_EQ(games.GameCompleted(1)->boxIndex, promisedBox);
}

TEST_F(SavedData, ARefusedPurchaseSpendsNothing) {
    Begin(SavedState().Coins(7));
    const DBFoodData food{.id = 6, .cost = 2};
    EXPECT_TRUE(Worlds().BuyFood(food));
    EXPECT_FALSE(Worlds().BuyFood(food));
    // Hair 0 is owned from the start, 5 costs more than the 5 coins left, 12 comes only as a gift
    // and 13 does not exist.
    for (const int freeDearGiftOrUnknown : {0, 5, 12, 13}) {
        EXPECT_FALSE(User().customizeData.BuyItem(CAT_CUSTOMIZE::hair, freeDearGiftOrUnknown));
    }
    EXPECT_EQ(User().protocalData.gold(), 5);

    // Costs exactly the 5 coins left, which is still allowed.
    EXPECT_TRUE(User().customizeData.BuyItem(CAT_CUSTOMIZE::hair, 3));
    Worlds().EatFood(food);
    // The food is no longer held, so this time the empty purse is what refuses it.
    EXPECT_FALSE(Worlds().BuyFood(food));
    EXPECT_EQ(Stored(Keys::Content_FoodData), "[]");
    // The default of -1 tells a stored 0 from a missing record.
    EXPECT_EQ(Prefs::GetInt(Keys::UserGold, -1), 0);
}

TEST_F(SavedData, SevenGiftsComeOneACalendarDay) {
    ListenToAnalytics();
    Begin(SavedState());
    User().AttendancyData.ADDItem();
    // 23:55 on the same date; the ten minutes that follow lead to 00:05, and that is enough for
    // the next gift although hardly five hours have passed.
    ComeBackAfter(4h + 55min);
    EXPECT_FALSE(User().AttendancyData.ConfirmDay());
    ComeBackAfter(10min);

    std::vector<int> coins;
    for (int day = 1; day < 9; ++day) {
        User().AttendancyData.ADDItem();
        // A second try on the same day must bring nothing, or the coins would climb faster than
        // listed.
        User().AttendancyData.ADDItem();
        coins.push_back(User().protocalData.gold());
        ComeBackAfter(24h);
    }
    // The first gift was taken before the loop, so these are gifts 2 to 7 and two days without
    // any. Gifts 2, 4 and 6 bring ten coins each.
    EXPECT_THAT(coins, ElementsAre(10, 10, 20, 20, 30, 30, 30, 30));
    for (const auto part : EnumValues<CAT_CUSTOMIZE>())
        EXPECT_TRUE(User().customizeData.Confirm(part, 12)) << int(part);
    EXPECT_EQ(Trace::Take(Trace::Kind::Event).back(), "contents_click_attendance_reward_day7");
}

TEST_F(SavedData, LitterComesOnANewDayAfterEightHoursAway) {
    Begin(SavedState());
    // A new day, but an hour short of eight. This visit still counts as the last one, which is why
    // 14:00 below is the same day.
    ComeBackAfter(7h);  // 02:00
    EXPECT_THAT(Litter().GarbagePointList, IsEmpty());
    ComeBackAfter(12h);  // the same day
    EXPECT_THAT(Litter().GarbagePointList, IsEmpty());

    const std::string before = Stored(Keys::Garbage);
    // Without a world the load must not touch the record: had it stored the new time, the litter
    // due would be lost.
    world.reset();
    ComeBackAfter(12h);
    EXPECT_EQ(Stored(Keys::Garbage), before) << "the intro leaves the new day to the first world";

    world.emplace();
    // The first load brings the fifteen pieces, the second finds the day already used.
    for (int loads = 0; loads < 2; ++loads) UserControl::Init();
    EXPECT_EQ(Litter().GarbagePointList.size(), 15u);
}

TEST_F(SavedData, LitterFillsTheHouseAloneUntilTheGardenOpens) {
    const auto fill = [] {
        // Ends when no free spot is left, so the size is the number of spots open at that moment.
        while (Litter().CreateGarbage()) {
        }
        UserControl::Init();  // two pieces on one spot would not be read back
        return Litter().GarbagePointList.size();
    };
    Begin(SavedState());
    EXPECT_EQ(fill(), 30u);
    Worlds().SetOutSideOpen();
    EXPECT_EQ(fill(), 50u);

    // Leaves one free spot among 50, so a new day can add a single piece, and it must lie exactly
    // there.
    Litter().Remove(GARDEN_WORLD, 7);
    ComeBackAfter(24h);
    EXPECT_EQ(Litter().CreateCount, 1);
    EXPECT_THAT(Stored(Keys::Garbage), testing::HasSubstr(R"({"zone":1,"area":7,"itemindex":)"));
}

TEST_F(SavedData, TheLastCapsuleHoldsTheMissingFigure) {
    Begin(SavedState().Figures(18));
    EXPECT_FALSE(User().HiddenData.CheckAll());
    User().HiddenData.AddCat();
    // With all 19 figures held, one more capsule must neither fail nor store a duplicate.
    User().HiddenData.AddCat();
    EXPECT_TRUE(User().HiddenData.CheckAll());
    EXPECT_EQ(Stored(Keys::HiddenShowcase), "[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18]");
}

// Some names differ from the member's own: orange counts as red, the house sounds like "bed" and
// mint like "cat", while teacup and pompitto keep theirs.
TEST(Define, NamesAreBuiltFromTheMembers) {
    EXPECT_EQ(fmt::format("{} {} {} {}", GetColorType(orange), GetColorType(lemon), GetColorType(rainbow),
                          GetColorType(pompitto)),
              "red yellow pink none");
    EXPECT_EQ(GetStringToySoundkey(TOY_TYPE::house) + GetStringToySoundkey(TOY_TYPE::teacup), "bedteacup");
    EXPECT_EQ(GetStringCatSoundkey(mint) + GetStringCatSoundkey(pompitto), "catpompitto");
}

}  // namespace
}  // namespace Tuvani::Velvetpaw
