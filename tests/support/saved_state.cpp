/*
 * Composes a player's stored data for a test, as a map from preference key to number or text.
 * Lists and records are kept as JSON text, which Edit parses, changes and writes back, so chained
 * calls build on one another. The larger presets start from the smaller ones and add to them.
 * Nothing reaches the preferences until Store is called.
 */
#include "support/saved_state.h"

#include <fstream>

#include "data/d_game_key_bundle.h"
#include "data/saved/user_data.h"
#include "engine/core/engine.h"
#include "foundation/json/json_map.h"

using namespace Tuvani::Velvetpaw;
using namespace std::chrono;
namespace Key = DGameKeyBundle;

namespace {

using CatList = std::list<CatData>;
using ToyList = std::list<ToyData>;
using Numbers = OrderedMap<int, int>;

// The ages of cats and the times of gifts count from this moment, so it has to equal the start
// time in EngineTest::DefaultOptions.
constexpr DateTime CLOCK_START{sys_days(2026y / March / 1) + 10h};
constexpr int HOUSE_LESSONS = 3;

const std::vector<DBToyData>& ToyTable() {
    // Read from the shipped table on first use and then kept for the whole run. The unnamed stream
    // lives until the end of the full expression, long enough for the iterators on its buffer.
    static const auto table = JsonMap::FromText<std::vector<DBToyData>>(std::string(
        std::istreambuf_iterator(std::ifstream(ExecutableFolder() / "../assets/text/Tables/toys").rdbuf()), {}));
    return table;
}

// The type must have a row in the table, because the search result is dereferenced without a
// check.
const DBToyData& RowOf(TOY_TYPE type) { return *std::ranges::find(ToyTable(), type, &DBToyData::ToyType); }

/// The table names a toy's room only where the toy opens it.
int RoomOf(TOY_TYPE type) {
    switch (type) {
        using enum TOY_TYPE;
        case studio:
        case mouse:
        case icecream:
        case sunbed: return 1;
        case fountain:
        case ballpool:
        case house:
        case windmill: return 2;
        default: return RowOf(type).getAreaExtention;
    }
}

// Finds the cat or adds it, so a type occurs only once in the list. An added cat dates from a day
// before the clock starts.
CatData& CatOf(CatList& cats, CAT_TYPE type) {
    const auto cat = std::ranges::find(cats, type, &CatData::type);
    if (cat != cats.end()) return *cat;
    cats.emplace_back().type = type;
    cats.back().inittime = CLOCK_START - days(1);
    return cats.back();
}

}  // namespace

// A key that is not set yet starts from `missing`. For one that is set, T must be the type its
// text was written from, and a key that holds a number makes std::get throw.
template <class T, class Change>
SavedState& SavedState::Edit(const std::string& key, Change change, T missing) {
    T record = _values.contains(key) ? JsonMap::FromText<T>(std::get<std::string>(_values[key])) : missing;
    change(record);
    return Set(key, JsonMap::ToText(record));
}

// AfterTutorial names strawberry again, which changes the level of this egg instead of adding a
// second cat.
SavedState::SavedState() { Cat(CAT_TYPE::pompitto).Cat(CAT_TYPE::strawberry, EGG_LEVEL).Set(Key::IntroSceneSkip, 1); }

SavedState SavedState::AfterTutorial() {
    SavedState state;
    state.LessonsDone(HOUSE_LESSONS).Cats({CAT_TYPE::strawberry, CAT_TYPE::sherbet, CAT_TYPE::orange});
    state.Toys({TOY_TYPE::combine, TOY_TYPE::cushion, TOY_TYPE::dressroom}).Game(GAME_TYPE::run).Game(GAME_TYPE::jump);
    for (const char* seen :
         {Key::CoinBoxkey, Key::CoinBoxParticlekey, Key::CoinboxBalloon, Key::CatListGuide, Key::ToyItemCombine}) {
        state.Set(seen, 1);
    }
    // The next gift is a year away, so none falls due while a test is about something else.
    return state.Gifts(0, days(365));
}

SavedState SavedState::EverythingOwned() {
    SavedState state = AfterTutorial();
    for (const CAT_TYPE type : AllCatTypes()) state.Cat(type);
    for (const DBToyData& toy : ToyTable()) {
        if (toy.ToyType != TOY_TYPE::balloon) state.Toy(toy.ToyType);
    }
    for (int game = 0; game < GAME_COUNT; ++game) state.Game(static_cast<GAME_TYPE>(game));
    for (const CAT_CUSTOMIZE part : EnumValues<CAT_CUSTOMIZE>()) {
        // The upper bound is included, so the item with the gift's own index is owned too.
        for (int index = 0; index <= AttendancyData::GIFT_ITEM_INDEX; ++index) state.Own(part, index);
    }
    return state.Gifts(AttendancyData::DAYS, days(0)).Coins(500);
}

SavedState& SavedState::Cat(CAT_TYPE type, int level) {
    return Edit<CatList>(Key::UserCat, [&](CatList& cats) {
        CatOf(cats, type).level = level;
        // Spots are dealt out anew after each change, so no two cats that are still growing share
        // one. An egg, a grown cat and another egg get 0, 0 and 1.
        for (int spot = 0; CatData & cat : cats) cat.spwanpoint = cat.level == GROWN_LEVEL ? 0 : spot++;
    });
}

SavedState& SavedState::Cats(std::initializer_list<CAT_TYPE> types, int level) {
    for (const CAT_TYPE type : types) Cat(type, level);
    return *this;
}

SavedState& SavedState::Egg(CAT_TYPE type, seconds age) {
    Cat(type, EGG_LEVEL);
    // Set after Cat, which leaves the start time of a cat already in the list alone. An age of one
    // hour puts it an hour before the clock starts.
    return Edit<CatList>(Key::UserCat, [&](CatList& cats) { CatOf(cats, type).inittime = CLOCK_START - age; });
}

SavedState& SavedState::Wearing(CAT_TYPE type, CAT_CUSTOMIZE part, int index) {
    // The item joins the wardrobe first, so the cat does not wear something that the player lacks.
    Own(part, index);
    return Edit<CatList>(Key::UserCat, [&](CatList& cats) { CatOf(cats, type).parts[part] = index; });
}

SavedState& SavedState::Own(CAT_CUSTOMIZE part, int index) {
    using enum CAT_CUSTOMIZE;
    // The first item to be owned is added to these, not to an empty wardrobe. An item that is
    // already there is not added twice.
    const CustomizeData::Wardrobe freeItems{{hair, {0, 1, 2}}, {eye, {0, 1}}, {neck, {0, 1}}, {wing, {0}}};
    const auto add = [&](CustomizeData::Wardrobe& items) {
        if (std::ranges::count(items[part], index) == 0) items[part].push_back(index);
    };
    return Edit(Key::Cat_customizeDic, add, freeItems);
}

SavedState& SavedState::Toy(TOY_TYPE type) { return AddToy(type, true); }
SavedState& SavedState::BoxedToy(TOY_TYPE type) { return AddToy(type, false); }

SavedState& SavedState::Toys(std::initializer_list<TOY_TYPE> types) {
    for (const TOY_TYPE type : types) Toy(type);
    return *this;
}

SavedState& SavedState::AddToy(TOY_TYPE type, bool isOpen) {
    const DBToyData& row = RowOf(type);
    // A garden toy needs the garden, and opening that also adds a cat and widens the house.
    if (row.area == GARDEN_WORLD) GardenOpen();
    // Removing the toy first lets a later call replace an earlier one: Toy after BoxedToy leaves a
    // single, open toy. The area grows to take in the toy's room.
    return WithoutToy(type).Area(row.area, RoomOf(type)).Edit<ToyList>(Key::Content_ToyData, [&](ToyList& toys) {
        ToyData& toy = toys.emplace_back();
        toy.id = row.id;
        toy.IsOpen = isOpen;
        // The remainder keeps the look within 0 and GIFT_BOX_LOOKS - 1, and the same toy always
        // gets the same box.
        toy.boxIndex = row.id % ContentSelectData::GIFT_BOX_LOOKS;
        toy.IsFirstParticle = true;
    });
}

SavedState& SavedState::WithoutToy(TOY_TYPE type) {
    return Edit<ToyList>(Key::Content_ToyData, [&](ToyList& toys) {
        // Only the toy goes. The area and the garden that it opened stay open.
        toys.remove_if([&](const ToyData& toy) { return toy.id == RowOf(type).id; });
    });
}

SavedState& SavedState::Coins(int coins) { return Set(Key::UserGold, coins); }
SavedState& SavedState::LessonsDone(int count) { return Set(Key::InsideTutorialIndex, count); }

SavedState& SavedState::Game(GAME_TYPE game, int wins) {
    return Edit<Numbers>(Key::MiniGame, [&](Numbers& games) { games[static_cast<int>(game)] = wins; });
}

SavedState& SavedState::Area(int world, int area) {
    // An area only ever grows: after 2, a call with 1 leaves it at 2, so the order in which toys
    // are added does not matter.
    const auto widen = [&](Numbers& areas) { areas[world] = std::max(areas[world], area); };
    return Edit(Key::Content_ContentArea, widen, Numbers{{HOUSE_WORLD, 0}, {GARDEN_WORLD, 0}});
}

SavedState& SavedState::GardenOpen() {
    Cat(CAT_TYPE::blueberry).Area(HOUSE_WORLD, WHOLE_HOUSE_AREA);
    return Set(Key::Content_ContentOutsideOpen, 1).Set(Key::Content_Outside_Tutorial, 1);
}

SavedState& SavedState::InGarden() { return GardenOpen().Set(Key::Content_LastContentSceneIndex, GARDEN_WORLD); }

// The time of the next gift is a day before the clock starts, so it has already passed.
SavedState& SavedState::GiftDue(int day) { return Gifts(day, days(-1)); }

SavedState& SavedState::Gifts(int claimed, days untilNext) {
    const DateTime next{CLOCK_START.instant + untilNext, DateTime::Kind::Local};
    return Set(Key::Attendancy, JsonMap::ToText(AttendancyInfoData{next, claimed}));
}

SavedState& SavedState::Figures(int count) {
    std::vector<CAT_TYPE> figures = AllCatTypes();
    // Keeps the first `count` types in the order of AllCatTypes. A count above their number would
    // fill up the list with the type whose value is zero.
    figures.resize(count);
    return Set(Key::HiddenShowcase, JsonMap::ToText(figures));
}

SavedState& SavedState::Set(const std::string& key, PrefValue value) {
    _values[key] = std::move(value);
    return *this;
}

SavedState& SavedState::Without(const std::string& key) {
    // Takes the key out of this state only. A value that an earlier Store has written stays in the
    // preferences.
    _values.erase(key);
    return *this;
}

void SavedState::Store() const {
    for (const auto& [key, value] : _values) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            Prefs::SetString(key, *text);
        } else {
            // Numbers are held in 64 bits but stored as int, so they have to fit into one.
            Prefs::SetInt(key, static_cast<int>(std::get<std::int64_t>(value)));
        }
    }
}
