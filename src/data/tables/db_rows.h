#pragma once

#include <string>
#include <vector>

#include "data/define.h"
#include "foundation/records/key_value_data.h"

// The rows of the design tables. The described fields are the columns of each sheet, in order.
namespace Tuvani::Velvetpaw {

/// One ordinary cat: how it is obtained, and what raising it pays.
struct DBCatData {
    int id = 0;
    CAT_TYPE catType{};
    int openTime = 0;                      ///< seconds until its egg can hatch
    std::vector<int> combine;              ///< the ids of the cats that make it; empty for one that is bought
    int cost = 0;                          ///< coins for the egg
    std::vector<KeyValueData> rewardList;  ///< "coinbox", "game", "toy" or "open"
    int rewardLevel = 0;                   ///< the level at which the rewards are paid
};
BOOST_DESCRIBE_STRUCT(DBCatData, (), (id, catType, openTime, combine, cost, rewardList, rewardLevel))

/// One toy of the house or the garden.
struct DBToyData {
    bool IsGameReward() const { return rewardType == "game"; }

    int id = 0;
    TOY_TYPE ToyType{};
    std::string rewardType;
    bool balloon = false;       ///< a cat may wish for it
    int getAreaExtention = 0;   ///< the area of its world that it unlocks; 0 for none
    int cost = 0;               ///< above 0: for sale where it stands; else a gift
    int area = 0;               ///< its world: 0 the house, else the garden
    std::string animationname;  ///< the cat's
    int animationCount = 0;     ///< plays of that animation, or rounds of the toy
};
BOOST_DESCRIBE_STRUCT(DBToyData, (),
                      (id, ToyType, rewardType, balloon, getAreaExtention, cost, area, animationname, animationCount))

/// One food of the kitchen.
struct DBFoodData {
    int id = 0;
    int cost = 0;
    std::string foodName;       ///< its picture, and its name in analytics
    std::string animationName;  ///< the cat's possible reactions, separated by commas
    std::string particleName;   ///< its effect, below "refrigerator/"
};
BOOST_DESCRIBE_STRUCT(DBFoodData, (), (id, cost, foodName, animationName, particleName))

/// One level of the jump game. Chances are in percent.
struct DBJumpGameData {
    /// Draws how many platforms a step has, 1 to 3.
    int GetPlatformCount() const;
    /// Draws a platform's type, 0 to 2.
    int GetPlatformType() const;

    int id = 0;
    int step = 0;
    int platformCount1 = 0;
    int platformCount2 = 0;
    int platformCount3 = 0;
    int platformType1 = 0;
    int platformType2 = 0;
    int platformType3 = 0;
    int trampolineCount = 0;
    int trampolineAppearmin = 0;
    int trampolineAppearmax = 0;
    int donut = 0;  ///< draws for donuts
    int donutpercent = 0;
    int coin = 0;  ///< draws for coins
    int coinpercent = 0;
};
BOOST_DESCRIBE_STRUCT(DBJumpGameData, (),
                      (id, step, platformCount1, platformCount2, platformCount3, platformType1, platformType2,
                       platformType3, trampolineCount, trampolineAppearmin, trampolineAppearmax, donut, donutpercent,
                       coin, coinpercent))

/// One level of the food game. Chances are in percent.
struct DBFoodGameData {
    /// Draws how many foods a customer orders, 1 or 2.
    int GetOrder() const;
    /// Draws what a customer pays, 2 to 4 coins.
    int GetCoin() const;

    int id = 0;
    int stage = 0;
    float time = 0;  ///< seconds that a customer waits
    int foodCount = 0;
    int customerCount = 0;
    int order1 = 0;
    int order2 = 0;
    int coin2Percent = 0;
    int coin3Percent = 0;
    int coin4Percent = 0;
};
BOOST_DESCRIBE_STRUCT(DBFoodGameData, (),
                      (id, stage, time, foodCount, customerCount, order1, order2, coin2Percent, coin3Percent,
                       coin4Percent))

/// One level of the trampoline game.
struct DBTrampolineGameData {
    int id = 0;
    int stage = 0;
    int balloonCount = 0;        ///< to pop for a win
    int balloonAppearCount = 0;  ///< in the air at once
    int itemwideCount = 0;
    int itemwidePoint = 0;  ///< balloons between two widening items
    int itemslowCount = 0;
    int itemslowPoint = 0;
};
BOOST_DESCRIBE_STRUCT(DBTrampolineGameData, (),
                      (id, stage, balloonCount, balloonAppearCount, itemwideCount, itemwidePoint, itemslowCount,
                       itemslowPoint))

/// One level of the motion game.
struct DBMotionGameData {
    int id = 0;
    int stage = 0;
    int totalkill = 0;
    int motion_width = 0;  ///< the weights of the four strokes
    int motion_height = 0;
    int motion_uparrow = 0;
    int motion_downarrow = 0;
    int enemyAppear = 0;           ///< monsters on screen at once
    int enemyAppearExtention = 0;  ///< more of them, late in the level
    int symvolCount = 0;
    int symvolHitCount = 0;  ///< marks of an ordinary monster
    int symvolBossCount = 0;
    int symvolBossHitCount = 0;  ///< marks in each row of a boss
    int bosscount = 0;
    int bosslife = 0;  ///< rows of marks of a boss
};
BOOST_DESCRIBE_STRUCT(DBMotionGameData, (),
                      (id, stage, totalkill, motion_width, motion_height, motion_uparrow, motion_downarrow, enemyAppear,
                       enemyAppearExtention, symvolCount, symvolHitCount, symvolBossCount, symvolBossHitCount,
                       bosscount, bosslife))

}  // namespace Tuvani::Velvetpaw
