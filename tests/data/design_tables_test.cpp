/*
 * Checks the shipped design tables against the rules that the game's code and scenes depend on.
 * Some tests play the game's progress on the user data, raising cats and winning toys, while
 * RecordingWorld notes which scenes and alarms this sets off. Others walk through the rows and
 * compare ids, ranges and links to art, and the last two use small tables of their own to pin down
 * the lookups and random draws. A failure in the first kind usually means that a changed row has
 * broken the path through the game.
 */
#include <gmock/gmock.h>

#include "data/loading/sheet_cells.h"
#include "engine/skeleton/skeleton_data.h"
#include "foundation/effects/d_resource_control.h"
#include "recording_world.h"
#include "support/data_test.h"

namespace Tuvani::Velvetpaw {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using enum CAT_TYPE;

class DesignTables : public DataTest {
protected:
    static UserCatData& Cats() { return User().userCatData; }
    static ContentSelectData& Worlds() { return User().ContentSelectData; }

    static void Raise(CAT_TYPE type) {
        Cats().AddCat(type);
        Cats().CatLevelUp(type);
        Cats().CatLevelUp(type);
    }

    // A cat without a recipe passes the second test at once, since all_of is true for an empty
    // list. Such a cat can be had from the start.
    static bool CanGet(const DBCatData& cat) {
        return !Cats().Confirm(cat.id) && std::ranges::all_of(cat.combine, [](int id) { return Cats().Confirm(id); });
    }

    /// Raises every cat that can be had while `heldBack` is not, and wins every toy that can be won.
    static void PlayOn(CAT_TYPE heldBack = none) {
        // A recipe may need a cat from a later row, so one pass is not enough. As many rounds as
        // there are cats will do: a round that raises none leaves nothing for the next, and no
        // chain of recipes is longer than the table.
        for (size_t round = 0; round < Tables().DBCatDataList().size(); ++round) {
            for (const DBCatData& cat : Tables().DBCatDataList()) {
                if (cat.catType != heldBack && CanGet(cat)) Raise(cat.catType);
            }
            // The condition does the work: each call completes a game, and the loop ends when
            // there is nothing more to win.
            while (User().miniGameData.GameCompleted(0)) {
            }
        }
    }

    template <class Row>
    static void ExpectIdsArePositions(const std::vector<Row>& rows, size_t atLeast) {
        EXPECT_GE(rows.size(), atLeast) << TypeName(typeid(Row));
        // Code may then use an id as an index; a gap, a duplicate or a swapped row fails here.
        for (int position = 0; const Row& row : rows) EXPECT_EQ(row.id, position++) << TypeName(typeid(Row));
    }

    RecordingWorld world;
};

TEST_F(DesignTables, LeadFromTheFirstEggToEverything) {
    UserControl::Init();
    // The opening steps follow the tutorial's order: the first cat and its reward, then the
    // second, then the recipe of cats 0 and 1.
    Raise(strawberry);
    Cats().CatReward(Cats().GetCatData(strawberry));
    EXPECT_THAT(world.TakeCalls(), ElementsAre("coin box 10", "toy combine", "recipe card"));

    Raise(sherbet);
    EXPECT_EQ(Worlds().ContentArea.at(HOUSE_WORLD), 0) << "the third lesson plays on the first screen";
    EXPECT_FALSE(Worlds().ConfirmToyItem(2));

    EXPECT_EQ(Tables().FindCanCombineCatData(), Tables().FindCombineCats(0, 1));
    // The cat is added through the recipe, so the next line proves that this recipe leads to
    // orange.
    Cats().AddCat(Tables().FindCombineCats(0, 1)->catType);
    EXPECT_TRUE(Cats().Confirm(orange));
    EXPECT_THAT(User().miniGameData.AlarmList, ElementsAre(0));
    EXPECT_EQ(Worlds().ContentArea.at(HOUSE_WORLD), 1);
    Raise(orange);

    // With the door cat held back, everything reachable without it is raised first. At least one
    // cat must still be missing once the door cat is raised, or both scenes would start together.
    PlayOn(Tables().DoorCat());
    EXPECT_EQ(Worlds().ContentArea.at(HOUSE_WORLD), 3) << "the locked door comes into view";
    EXPECT_FALSE(Worlds().OutSideOpen);
    Raise(Tables().DoorCat());
    EXPECT_FALSE(Cats().ConfimrAllCat()) << "the door's and the showcase's scenes must never meet";
    PlayOn();

    // The first TakeCalls emptied the record, so these calls begin with sherbet and leave out the
    // first reward's coin box.
    const auto calls = world.TakeCalls();
    for (const char* once : {"door", "showcase appears"}) EXPECT_THAT(calls, Contains(once).Times(1));
    EXPECT_THAT(calls, Contains(testing::StartsWith("coin box")).Times(0));
    EXPECT_THAT(calls, Contains(testing::StartsWith("alarm")).Times(4));
    EXPECT_THAT(User().miniGameData.AlarmList, testing::UnorderedElementsAre(0, 2, 3, 4, 5)) << "the tutorial gives 1";
    EXPECT_EQ(Worlds().ContentArea.at(GARDEN_WORLD), 2);
    EXPECT_EQ(Tables().FindCanCombineCatData(), nullptr);
    for (const DBToyData& toy : Tables().DBToyDataList()) {
        // Nothing has been bought, so at the end the user must own exactly the toys without a
        // price, apart from the balloon.
        const bool isGift = toy.cost == 0 && toy.ToyType != TOY_TYPE::balloon;
        EXPECT_EQ(Worlds().ConfirmToyItem(toy.id), isGift) << ToString(toy.ToyType);
    }
}

TEST_F(DesignTables, TheDoorWaitsForTheEndOfTheTutorial) {
    UserControl::Init();
    // Holding back orange must also put the door cat out of reach, which means that its chain of
    // recipes leads through orange.
    PlayOn(orange);
    EXPECT_FALSE(Cats().Confirm(Tables().DoorCat()));
}

TEST_F(DesignTables, CatsAndToysKeepTheRulesThatTheScenesRelyOn) {
    ExpectIdsArePositions(Tables().DBCatDataList(), 18);
    std::set<int> ingredients;
    for (const DBCatData& cat : Tables().DBCatDataList()) {
        SCOPED_TRACE(ToString(cat.catType));
        EXPECT_EQ(cat.id, static_cast<int>(cat.catType));
        EXPECT_LE(cat.openTime, cat.catType == strawberry ? 0 : 30 * 60);
        // A cat is either bought or combined from two others; strawberry, the first, is neither.
        EXPECT_EQ(cat.combine.size(), cat.cost > 0 || cat.catType == strawberry ? 0u : 2u);
        EXPECT_EQ(cat.rewardLevel == 0, cat.catType == orange) << "only the third lesson pays for an egg at once";
        // The insert fails for an id seen before, so a cat can be an ingredient of one recipe at
        // most.
        for (const int id : cat.combine) EXPECT_TRUE(ingredients.insert(id).second) << "a cat shows only one recipe";
    }
    EXPECT_LE(Tables().GetDBCatData(sherbet).cost, 6);

    ExpectIdsArePositions(Tables().DBToyDataList(), 28);
    const auto rider = engine::SkeletonData::Find("Spine/cat_SkeletonData");
    const auto wishes = DResourceControl::GetAtlas("contentselectAtlas");
    // The starting values let the final comparison pass if either world has no game toy. Otherwise
    // the highest house id must be below the lowest garden id: house games 3 and 9 with a garden
    // game 12 pass, with a garden game 8 they fail.
    int lastHouseGame = -1, firstGardenGame = INT_MAX;
    for (const DBToyData& toy : Tables().DBToyDataList()) {
        SCOPED_TRACE(ToString(toy.ToyType));
        EXPECT_EQ(toy.id + 1, static_cast<int>(toy.ToyType));
        EXPECT_THAT(toy.area, AnyOf(HOUSE_WORLD, GARDEN_WORLD));
        if (toy.IsGameReward()) {
            int& bound = toy.area == HOUSE_WORLD ? lastHouseGame : firstGardenGame;
            bound = toy.area == HOUSE_WORLD ? std::max(bound, toy.id) : std::min(bound, toy.id);
        }
        if (toy.balloon) EXPECT_TRUE(wishes.GetSprite(fmt::format("talk_want_toy_{}", toy.ToyType)));
        // The seesaw plays only its sides of the name: _idle, _left and _right.
        const engine::Animation* ride = rider->FindAnimation(toy.animationname);
        if (toy.ToyType == TOY_TYPE::seasaw) ride = rider->FindAnimation(toy.animationname + "_idle");
        // This must be an ASSERT, since the duration is read through the pointer just below.
        ASSERT_TRUE(ride) << toy.animationname;
        if (toy.ToyType == TOY_TYPE::swing || toy.ToyType == TOY_TYPE::train) {
            EXPECT_GT(ride->duration, 0.5f) << "a count must not end during the glide to the seat";
        }
        EXPECT_GE(toy.animationCount, toy.ToyType == TOY_TYPE::swing || toy.ToyType == TOY_TYPE::train ? 2 : 1);
        // Only a toy won in a game, or the dressroom, may widen the area.
        EXPECT_TRUE(toy.getAreaExtention == 0 || toy.IsGameReward() || toy.ToyType == TOY_TYPE::dressroom);
    }
    EXPECT_LT(lastHouseGame, firstGardenGame) << "won toys come in order of id, and a garden one waits for the garden";
    for (const TOY_TYPE indoors : {TOY_TYPE::dressroom, TOY_TYPE::combine, TOY_TYPE::kitchen}) {
        EXPECT_EQ(Tables().GetDBToyData(indoors).area, HOUSE_WORLD) << ToString(indoors);
    }
}

TEST_F(DesignTables, FoodsAndClothesFitTheirShelves) {
    ExpectIdsArePositions(Tables().DBFoodDataList(), 12);
    EXPECT_EQ(Tables().DBFoodDataList().size() % 2, 0u);
    for (const DBFoodData& food : Tables().DBFoodDataList()) {
        EXPECT_THAT(SheetCells::Split(food.animationName, ','),
                    testing::Each(AnyOf("sweet", "eww", "spicy", "twinkle", "boo", "wonder")));
    }

    const auto& stores = Tables().CatCustomizeContainer().CustomizeStoreDatas;
    for (const CAT_CUSTOMIZE part : EnumValues<CAT_CUSTOMIZE>()) {
        const auto& items = stores.at(static_cast<int>(part)).CustomizeStoreDatas;
        // Stops the test before front() is called on a store that might be empty.
        ASSERT_EQ(items.size(), 13u);
        EXPECT_EQ(items.front().cost, 0);
        for (const auto& item : items) {
            EXPECT_EQ(item.CustomizeType, part);
            // The attendance item must sit at the gift index in every part's store, and no other
            // item may be of that type.
            EXPECT_EQ(item.Producttype == PRODUCTTYPE::attendance, item.Index == AttendancyData::GIFT_ITEM_INDEX);
        }
    }
}

TEST_F(DesignTables, EveryLevelCanBeBuiltAndWon) {
    ExpectIdsArePositions(Tables().DBJumpGameDataList(), 10);
    EXPECT_EQ(Tables().GetDBJumpGameData(0).platformType1, 100);
    for (const auto& level : Tables().DBJumpGameDataList()) {
        SCOPED_TRACE(fmt::format("jump {}", level.id));
        // The room is shared out among the trampolines in whole numbers, and each share must
        // exceed 4 * (count - 1). For 3 trampolines a room of 60 gives 20 > 8 and passes; for 4 a
        // room of 48 gives 12 > 12 and fails. Testing count < 2 first also avoids a division by
        // zero.
        const int count = level.trampolineCount, room = level.trampolineAppearmax - level.trampolineAppearmin;
        EXPECT_GT(level.platformCount1 + level.platformCount2, 0);
        EXPECT_LE(level.trampolineAppearmax, level.step - 3);
        EXPECT_TRUE(count < 2 || room / count > 4 * (count - 1));
    }

    ExpectIdsArePositions(Tables().DBFoodGameDataList(), 10);
    EXPECT_EQ(Tables().GetDBFoodGameData(0).order1, 100) << "the tutorial serves one dish";
    for (const auto& level : Tables().DBFoodGameDataList()) {
        SCOPED_TRACE(fmt::format("food {}", level.id));
        EXPECT_THAT(level.foodCount, AnyOf(3, 4, 5, 6));
        EXPECT_TRUE(level.customerCount > 0 && level.customerCount % 3 == 0);
    }

    ExpectIdsArePositions(Tables().DBTrampolineGameDataList(), 10);
    for (const auto& level : Tables().DBTrampolineGameDataList()) {
        SCOPED_TRACE(fmt::format("trampoline {}", level.id));
        EXPECT_EQ(level.balloonCount % 3, 0);
        EXPECT_LE(level.balloonAppearCount, 5);
        // The two kinds of item together must leave at least one of the balloons on show without
        // an item.
        EXPECT_LT(level.itemwideCount + level.itemslowCount, level.balloonAppearCount);
    }

    ExpectIdsArePositions(Tables().DBMotionGameList(), 10);
    for (const auto& level : Tables().DBMotionGameList()) {
        SCOPED_TRACE(fmt::format("motion {}", level.id));
        // Taking the smallest of the four checks at once that none of them is zero or negative.
        EXPECT_GE(std::min({level.symvolHitCount, level.symvolBossHitCount, level.bosslife, level.enemyAppear}), 1);
        EXPECT_LE(level.enemyAppear + level.enemyAppearExtention, 4);
        // The enemies shown at first must not outnumber the kills left once the bosses are taken
        // off: 10 kills with 1 boss allow at most 9.
        EXPECT_LE(level.enemyAppear, level.totalkill - level.bosscount);
        EXPECT_GE(level.totalkill, 3);
    }
}

TEST_F(DesignTables, ARecipeNeedsBothItsCatsAndACatShowsItsFirstRecipe) {
    // Lemon is the door cat although "open" is its second reward and has the value 0, so the key
    // alone decides. Cat 2 is in both recipes, and the lookup by one ingredient must return mint,
    // the earlier row. The lookup by two ignores their order and refuses 1 and 3, which share no
    // recipe.
    Tables().SetDBCatDataList({{.id = 0, .catType = lemon, .rewardList = {{"toy", 1}, {"open", 0}}},
                               {.id = 1, .catType = mint, .combine = {1, 2}},
                               {.id = 2, .catType = soda, .combine = {2, 3}}});
    EXPECT_EQ(Tables().DoorCat(), lemon);
    EXPECT_EQ(Tables().FindCombineCats(2, 3), &Tables().GetDBCatData(soda));
    EXPECT_EQ(Tables().FindCombineCats(3, 2), &Tables().GetDBCatData(soda));
    EXPECT_EQ(Tables().FindCombineCats(1, 3), nullptr);
    EXPECT_EQ(Tables().FindCombineDBCatData(2), &Tables().GetDBCatData(mint));
    EXPECT_EQ(Tables().FindCombineDBCatData(0), nullptr);

    EXPECT_THROW(Tables().SetDBCatDataList({{.id = 0, .catType = lemon, .rewardList = {{"toy", 1}}}}),
                 std::invalid_argument)
        << "without a door cat the garden could never open";
}

TEST_F(DesignTables, LevelDrawsFollowTheirChances) {
    // Chances of 0 and 100 make some outcomes impossible or certain: one platform is never drawn,
    // the order is always 1 and the coin always 3. Where two results are possible, 2000 draws make
    // it practically certain that both turn up, so the sets can be compared exactly without a
    // fixed seed.
    const DBJumpGameData jump{.platformCount1 = 0, .platformCount2 = 100, .platformType1 = 50, .platformType2 = 50};
    const DBFoodGameData food{.order1 = 100, .coin2Percent = 0, .coin3Percent = 100};
    std::set<int> counts, types, orders, coins;
    for (int draw = 0; draw < 2000; ++draw) {
        counts.insert(jump.GetPlatformCount());
        types.insert(jump.GetPlatformType());
        orders.insert(food.GetOrder());
        coins.insert(food.GetCoin());
    }
    EXPECT_THAT(counts, ElementsAre(2, 3));
    EXPECT_THAT(types, ElementsAre(0, 1));
    EXPECT_THAT(orders, ElementsAre(1));
    EXPECT_THAT(coins, ElementsAre(3));
}

}  // namespace
}  // namespace Tuvani::Velvetpaw
