#pragma once

#include <chrono>
#include <initializer_list>
#include <string>

#include "data/define.h"
#include "engine/prefs/prefs.h"

/// Builds the stored preferences of a player who has come so far. It needs no running engine. In a journey:
///
///     SavedState::AfterTutorial().Cat(CAT_TYPE::lemon, BABY_LEVEL).Toy(TOY_TYPE::kitchen).Coins(20).StoreIn(*this);
///     Launch();
///
/// Rewards are not paid: a cat or a win brings only what is asked for. A toy opens the way to its room.
class SavedState {
public:
    using CAT_TYPE = Tuvani::Velvetpaw::CAT_TYPE;
    using CAT_CUSTOMIZE = Tuvani::Velvetpaw::CAT_CUSTOMIZE;
    using GAME_TYPE = Tuvani::Velvetpaw::GAME_TYPE;
    using TOY_TYPE = Tuvani::Velvetpaw::TOY_TYPE;

    /// The guide and a strawberry egg, with the intro seen.
    SavedState();
    /// The first three cats grown, their toys unwrapped, run and jump unlocked, no coins, and no hint or gift to come.
    static SavedState AfterTutorial();
    /// Every cat, toy, room, game and piece of clothing, and 500 coins. The showcase is still empty: see Figures.
    static SavedState EverythingOwned();

    /// Adds the cat, or changes its level. An egg is ready to hatch.
    SavedState& Cat(CAT_TYPE type, int level = Tuvani::Velvetpaw::GROWN_LEVEL);
    SavedState& Cats(std::initializer_list<CAT_TYPE> types, int level = Tuvani::Velvetpaw::GROWN_LEVEL);
    /// An egg that was made so long before the tests' clock starts.
    SavedState& Egg(CAT_TYPE type, std::chrono::seconds age);
    /// Dresses an owned cat, and adds the item to the wardrobe.
    SavedState& Wearing(CAT_TYPE type, CAT_CUSTOMIZE part, int index);

    SavedState& Toy(TOY_TYPE type);
    SavedState& Toys(std::initializer_list<TOY_TYPE> types);
    /// Owned, and still in its gift box.
    SavedState& BoxedToy(TOY_TYPE type);
    SavedState& WithoutToy(TOY_TYPE type);

    SavedState& Coins(int coins);
    SavedState& Game(GAME_TYPE game, int wins = 0);
    /// Opens the world at least so far.
    SavedState& Area(int world, int area);
    /// The door cat grown, the whole house, and the garden's tutorial done.
    SavedState& GardenOpen();
    /// The same, and the game starts there.
    SavedState& InGarden();
    SavedState& LessonsDone(int count);
    /// The daily gift of that day, counted from 0, is waiting.
    SavedState& GiftDue(int day);
    /// The first so many of the 19 figures are in the showcase.
    SavedState& Figures(int count);

    SavedState& Set(const std::string& key, engine::PrefValue value);
    SavedState& Without(const std::string& key);

    const engine::PrefMap& Values() const { return _values; }
    /// For a driver that is not running.
    template <class Driver>
    void StoreIn(Driver& driver) const {
        for (const auto& [key, value] : _values) driver.SetPref(key, value);
    }
    /// Into the preferences of the running engine.
    void Store() const;

private:
    template <class T, class Change>
    SavedState& Edit(const std::string& key, Change change, T missing = {});
    SavedState& Own(CAT_CUSTOMIZE part, int index);
    SavedState& AddToy(TOY_TYPE type, bool isOpen);
    SavedState& Gifts(int claimed, std::chrono::days untilNext);

    engine::PrefMap _values;
};
