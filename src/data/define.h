#pragma once

#include <string>

#include "foundation/library.h"

namespace Tuvani::Velvetpaw {

/// The game's shared enumerations. Saves hold their numbers, and skins, sprites and sounds are named after their
/// members (`ToString(CAT_TYPE::mint)`, `fmt::format("egg_{}", type)`), so neither may change.
inline namespace Define {

enum class CAT_TYPE {
    none = -1,
    strawberry,
    sherbet,
    orange,
    lemon,
    cheese,
    cookie,
    mint,
    forest,
    watermelon,
    blueberry,
    soda,
    moon,
    grape,
    milk,
    cream,
    clam,
    flower,
    rainbow,
    pompitto,  ///< the guide: owned and grown from the start, and not in the cat table
};
BOOST_DESCRIBE_ENUM(CAT_TYPE, none, strawberry, sherbet, orange, lemon, cheese, cookie, mint, forest, watermelon,
                    blueberry, soda, moon, grape, milk, cream, clam, flower, rainbow, pompitto)

BOOST_DEFINE_ENUM_CLASS(CAT_COLORTYPE, none, red, yellow, green, blue, purple, pink)

/// The parts of a cat that can wear something.
BOOST_DEFINE_ENUM_CLASS(CAT_CUSTOMIZE, hair, eye, neck, wing)

/// How a piece of clothing is obtained.
BOOST_DEFINE_ENUM_CLASS(PRODUCTTYPE, gold, attendance)

/// The toys, and after them the other things that a cat can wish for.
BOOST_DEFINE_ENUM_CLASS(TOY_TYPE, none, cushion, ball, dressroom, combine, trampoline, studio, mouse, sandbag, fountain,
                        kitchen, ballpool, fishbowl, house, bathtub, toilet, balloon, windmill, teacup, icecream, tube,
                        sunbed, water, swing, train, seasaw, bubble, showcase, ballmachine, jelly, game, heart, coin)

/// What a world was left for.
BOOST_DEFINE_ENUM_CLASS(SCENE_TYPE, none, contentselect, game, toy, balloon, gamereward, album, catselect)

enum class GAME_TYPE { none = -1, run, jump, food, trampoline, rhythm, motion };
BOOST_DESCRIBE_ENUM(GAME_TYPE, none, run, jump, food, trampoline, rhythm, motion)

constexpr int GAME_COUNT = 6;

/// The indexes of the two worlds.
constexpr int HOUSE_WORLD = 0;
constexpr int GARDEN_WORLD = 1;
/// The house's area once the door to the garden is open.
constexpr int WHOLE_HOUSE_AREA = 4;

/// A cat's levels.
constexpr int EGG_LEVEL = 0;
constexpr int BABY_LEVEL = 1;
constexpr int GROWN_LEVEL = 2;

/// Every type but `none`: the 18 ordinary cats, then the guide.
std::vector<CAT_TYPE> AllCatTypes();

CAT_COLORTYPE GetColorType(CAT_TYPE type);
/// The word for this toy in sound keys such as "contents_tool_bed".
std::string GetStringToySoundkey(TOY_TYPE type);
/// The word for this cat in sound keys such as "contents_cat_select".
std::string GetStringCatSoundkey(CAT_TYPE type);

}  // namespace Define
}  // namespace Tuvani::Velvetpaw
