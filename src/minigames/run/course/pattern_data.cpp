/*
 * Lays out one stretch of the run and fills it with things. PatterSetup copies the designed
 * markers into _patternElementList, repeated or altered according to the pattern's family.
 * CreateItem then has RunObjectCreator put a thing on the markers chosen for that family, and
 * measures the stretch. CoInit comes last: it hands the things over to the creator's pivot, waits
 * until the farthest one has gone by, and destroys the copied markers.
 */
#include "minigames/run/course/pattern_data.h"

#include "foundation/common/numbers.h"
#include "minigames/run/course/run_object_creator.h"
#include "minigames/run/items/run_item.h"
#include "minigames/run/run_game_manager.h"

namespace Tuvani::Velvetpaw::RunGame {
namespace {

using enum RUNOBJECT_TYPE;

enum class Family { A, B, C, D, E, F, Box, Obstacle, G, Gold, Stage };

constexpr float GRID = 0.75f;  // between neighbours in rows and columns
constexpr float ALTERNATING_WIDTH = 2.4f;
constexpr float TAIL_WIDTH = 1.5f;
constexpr size_t HEAD_MARKERS = 3;
// One width for each type from e0 to e3, found by the type's distance from e0: e2 repeats every
// 5.2, at 0, 5.2 and 10.4.
constexpr std::array E_WIDTHS{11.25f, 8.0f, 5.2f, 7.25f};
constexpr float GOLD_START = 3;
constexpr int GOLD_ROWS = 5;
constexpr int JELLY_GROUPS = 2;
constexpr int ITEM_EVERY = 3;
constexpr int SETTLE_FRAMES = 5;
constexpr float GAP = 5;
constexpr float SINGLE_LENGTH = 6;
constexpr float STAGE_RUN_OUT = 28;
constexpr float PASSED_LEAST = 1.5f;
constexpr float PASSED_MOST = 3;

/// Counts the pieces that ask for a power-up, through all plays.
struct ItemGate {
    // The count runs 1, 2, 0, so every third call opens the gate.
    bool Opens() { return (_itemLimitCount = (_itemLimitCount + 1) % ITEM_EVERY) == 0; }
    int _itemLimitCount = 0;
};

Family FamilyOf(PATTERN_TYPE type) {
    using P = PATTERN_TYPE;
    // Holds the last type of each family and relies on PATTERN_TYPE keeping the families together
    // in this order. A type after d5 and up to e3 is E; whatever follows gold is Stage. A type
    // added at the end of a family must replace its entry here.
    static constexpr std::pair<P, Family> LAST_OF[] = {
        {P::a1, Family::A}, {P::b0, Family::B},     {P::c1, Family::C},    {P::d5, Family::D},
        {P::e3, Family::E}, {P::f6, Family::F},     {P::box, Family::Box}, {P::obstacle, Family::Obstacle},
        {P::g1, Family::G}, {P::gold, Family::Gold}};
    for (const auto& [last, family] : LAST_OF) {
        if (type <= last) return family;
    }
    return Family::Stage;
}

// A higher percent makes true rarer, not likelier: 70 passes less often than 30.
bool DrawsAbove(int percent) { return Random::Range(0, 100) > percent; }

std::vector<int> GetRandList(int count) { return DCommon::GetRandomIndexList(count, count); }

// The bounds belong to the lower step: 10 still gives 25 and 20 still gives 35.
int GoldCount(int clears) { return clears > 20 ? 50 : clears > 10 ? 35 : 25; }

Vec2 PlaceOf(Ref<PatternElementData> marker) { return marker->Object()->LocalPosition(); }

}  // namespace

REGISTER_COMPONENT(PatternElementData);
REGISTER_COMPONENT(PatternData);

void PatternElementData::Describe(Fields& fields) {
    fields("RunobjectType", RunobjectType)("GroupIndex", GroupIndex);
    fields("UseItemIndex", UseItemIndex)("ItemIndex", ItemIndex);
}

void PatternDataParse::OnReport() const {
    Log::Debug(
        "[PatternDataParse]  \n    pattern = {}  \n    count = {}\n    showenemy = {}\n    itemindex = {}\n"
        "    bigjellyType = {}\n    height = {}\n    distance = {}",
        pattern, count, showenemy, itemindex, bigjellyType, height, distance);
}

Task PatternData::PatterSetup(PatternDataParse entry) {
    _runObjectCreator = Object()->GetComponentInParent<RunObjectCreator>();
    _parse = entry;
    _patternElementList.clear();
    // A box keeps the height it has; other patterns take theirs from the pivot that the entry
    // names.
    if (entry.pattern != PATTERN_TYPE::box)
        Object()->SetY(_runObjectCreator->f_heightPivots.at(entry.height)->Position().y);
    const Include include = PatternType == PATTERN_TYPE::box ? Include::Active : Include::Inactive;
    // The designed markers are gathered before any copying, because the copies become children of
    // the same object and would be found too.
    LayOut(Object()->GetComponentsInChildren<PatternElementData>(include));
    co_await NextFrame();
    co_await EndOfFrame();
}

void PatternData::LayOut(const Markers& designed) {
    const auto repetitions = std::views::iota(0, _parse.count);
    switch (FamilyOf(PatternType)) {
        case Family::A:
            for (const int i : repetitions)
                AddBlank(PatternType == PATTERN_TYPE::a0 ? JELLY_SMALL : JELLY_BIG, {GRID * i, 0});
            break;
        case Family::B:
            for (const int i : repetitions) {
                // Keeps the marker's height alone; its x gives way to the column's.
                for (const auto marker : designed) AddMarker(marker, {GRID * i, PlaceOf(marker).y});
            }
            break;
        case Family::C:
            PatternType == PATTERN_TYPE::c0 ? PatternSetupAlternating(designed) : PatternSetupTail(designed);
            break;
        case Family::E: {
            const float width = E_WIDTHS.at(static_cast<int>(PatternType) - static_cast<int>(PATTERN_TYPE::e0));
            for (const int i : repetitions) AddShifted(designed, width * i);
            break;
        }
        case Family::Box: AddMarker(designed.at(0), PlaceOf(designed.at(0))); break;
        case Family::Obstacle: PatternSetupObstacle(designed.at(0)); break;
        case Family::Gold: PatternSetupGold(); break;
        case Family::D:
        case Family::F:
        case Family::G:
        case Family::Stage: AddShifted(designed, 0); break;
    }
}

Ref<PatternElementData> PatternData::AddMarker(Ref<PatternElementData> original, Vec2 position) {
    const auto marker = Instantiate(original, Object());
    marker->Object()->SetLocalPosition(position);
    // Later changes of type touch this copy and leave the designed marker as it was.
    return _patternElementList.emplace_back(marker);
}

void PatternData::AddBlank(RUNOBJECT_TYPE type, Vec2 position) {
    AddMarker(_runObjectCreator->f_instance_PatternElement, position)->RunobjectType = type;
}

PatternData::Markers PatternData::AddShifted(std::span<const Ref<PatternElementData>> originals, float shift) {
    Markers added;
    // A marker may lie in a group, such as an arc of jellies.
    for (const auto marker : originals) {
        // Goes through world space because the copy hangs directly under the pattern, while the
        // original's local position may be relative to its group.
        added.push_back(AddMarker(marker, Object()->ToLocal(marker->Object()->Position()) + Vec2(shift, 0)));
    }
    return added;
}

void PatternData::PatternSetupAlternating(const Markers& designed) {
    for (int i = 0; i < _parse.count; ++i) {
        for (const auto marker : AddShifted(designed, ALTERNATING_WIDTH * i)) {
            // Odd repetitions swap big and small jellies, so the copy at 2.4 is the reverse of
            // those at 0 and 4.8.
            if (i % 2 == 1) marker->RunobjectType = marker->RunobjectType == JELLY_BIG ? JELLY_SMALL : JELLY_BIG;
        }
    }
}

void PatternData::PatternSetupTail(const Markers& designed) {
    // The first three markers appear once and the rest repeat: five markers with a count of 3 give
    // 5 + 2 + 2 copies. The min keeps subspan valid when there are fewer than three.
    const auto tail = std::span(designed).subspan(std::min(HEAD_MARKERS, designed.size()));
    for (int i = 0; i < _parse.count; ++i) AddShifted(i == 0 ? std::span(designed) : tail, TAIL_WIDTH * i);
}

void PatternData::PatternSetupObstacle(Ref<PatternElementData> designed) {
    const bool isSmall = DrawsAbove(70);
    AddMarker(designed, PlaceOf(designed))->RunobjectType = isSmall ? OBSTACLE_SMALL : OBSTACLE_BIG;
    // Replaces the entry's itemindex in this pattern's own copy, where SimpleInstantiateObstacle
    // reads it later.
    if (isSmall) _parse.itemindex = Random::Range(0, 2);
}

void PatternData::PatternSetupGold() {
    const int coins = GoldCount(RunGameManager::instance()->GameResultData.playCount);
    // Fills columns of five from the bottom: coin 7 lands in column 1, row 2, at (3.75, 1.5). Each
    // of the possible counts is a multiple of five, so the last column is full.
    for (int k = 0; k < coins; ++k) AddBlank(COIN, {GOLD_START + GRID * (k / GOLD_ROWS), GRID * (k % GOLD_ROWS)});
}

Task PatternData::CreateItem() {
    SpawnThings();
    co_await Frames(SETTLE_FRAMES);
    // Must follow the spawning and precede Init, as it measures the things while they are still
    // children of the pattern.
    SetLength();
    co_await NextFrame();
}

void PatternData::SpawnThings() {
    switch (FamilyOf(PatternType)) {
        case Family::A:
        case Family::C: return SimpleInstantiateJellies();
        case Family::B: return SimpleInstantiate(JELLY_SMALL);
        case Family::D:
        case Family::E:
            SimpleInstantiateJellies();
            SimpleInstantiate(COIN);
            SimpleInstantiateItem();
            if (_parse.showenemy) SimpleInstantiateObstacle();
            return;
        case Family::F:
            // Jellies and box are drawn for separately, so an f2 may have both, either or neither.
            if (DrawsAbove(30)) SimpleInstantiate(JELLY_SMALL);
            if (PatternType == PATTERN_TYPE::f2 && DrawsAbove(30)) SimpleInstantiate(BOX);
            SimpleInstantiate(PLATFORM);
            SimpleInstantiate(OBSTACLE_SMALL, _parse.itemindex);
            return SimpleInstantiateItem();
        case Family::Box: return SimpleInstantiate(BOX);
        case Family::Obstacle: return SimpleInstantiateObstacle();
        case Family::G: SimpleInstantiateItem(); return SimpleInstantiateObstacle();
        case Family::Gold: return SimpleInstantiate(COIN);
        case Family::Stage:
            SimpleInstantiateJellies();
            if (PatternType == PATTERN_TYPE::stage0) return;
            SimpleInstantiateObstacle();
            if (PatternType == PATTERN_TYPE::stage2) SimpleInstantiate(PLATFORM);
            return SimpleInstantiateItem();
    }
}

PatternData::Markers PatternData::MarkersOf(RUNOBJECT_TYPE type) const {
    Markers markers = _patternElementList;
    std::erase_if(markers, [type](const auto& marker) { return marker->RunobjectType != type; });
    return markers;
}

void PatternData::SimpleInstantiate(RUNOBJECT_TYPE type, int typeIndex) {
    for (const auto marker : MarkersOf(type)) _runObjectCreator->InstantiateItem(marker, typeIndex, Object());
}

void PatternData::SimpleInstantiateJellies() {
    SimpleInstantiate(JELLY_SMALL);
    SimpleInstantiateJellyBig();
}

void PatternData::SimpleInstantiateJellyBig() {
    const std::vector<int> colours = GetRandList(JELLY_COLOUR_COUNT);
    for (const auto marker : MarkersOf(JELLY_BIG)) {
        // Big jellies of one group share a colour from a list drawn once per call. A marker with a
        // group other than 0 or 1 gets no jelly.
        if (marker->GroupIndex >= 0 && marker->GroupIndex < JELLY_GROUPS) {
            _runObjectCreator->InstantiateItem(marker, colours[marker->GroupIndex], Object());
        }
    }
}

void PatternData::SimpleInstantiateObstacle() {
    SimpleInstantiate(OBSTACLE_SMALL, _parse.itemindex);
    SimpleInstantiate(OBSTACLE_BIG);
}

void PatternData::SimpleInstantiateItem() {
    const Family family = FamilyOf(PatternType);
    // G and Stage pass without calling Opens, so they do not advance the count. The other families
    // advance it even when they have no item marker.
    if (family != Family::G && family != Family::Stage && !PerRun<ItemGate>().Opens()) return;
    for (const auto marker : MarkersOf(ITEM)) {
        const int powerUp = marker->UseItemIndex ? marker->ItemIndex : Random::Range(0, POWER_UP_COUNT);
        _runObjectCreator->InstantiateItem(marker, powerUp, Object());
    }
}

// Needs at least one RunItem among the children. Things at x 2 and 14 span 12 and give a length of
// 17, or 45 for a stage; a lone thing, or several at the same x, spans nothing and gives 6.
void PatternData::SetLength() {
    const auto things = Object()->GetComponentsInChildren<RunItem>();
    const auto [first, last] = std::ranges::minmax(things, {}, &RunItem::XOf);
    const float span = RunItem::XOf(last) - RunItem::XOf(first);
    _distanceGo = last->Object();
    _length = span > 0 ? span + GAP : SINGLE_LENGTH;
    if (FamilyOf(PatternType) == Family::Stage) _length += STAGE_RUN_OUT;
}

void PatternData::Init() {
    for (const auto thing : Object()->GetComponentsInChildren<RunItem>()) {
        // Away from the pattern, the things no longer follow its movement or share its end;
        // _distanceGo still points to the last of them.
        thing->Object()->SetParent(_runObjectCreator->ObjectPivot());
    }
}

Task PatternData::CoInit() {
    Init();
    co_await EndOfFrame();
    co_await WaitDelay();
    Release();
}

// Needs the _distanceGo that SetLength stores. The margin is drawn anew at each check, so the wait
// may end once ahead falls below -1.5 and surely ends below -3.
Task PatternData::WaitDelay() {
    co_await Until([this] {
        const float ahead = _distanceGo->Position().x - Object()->Position().x - _parse.distance;
        return ahead < -Random::Range(PASSED_LEAST, PASSED_MOST);
    });
}

// Destroys the designed markers and spares the copies, which are told apart by being in
// _patternElementList, so the layout must be done by then.
void PatternData::DestroyPatternObjects() {
    for (const auto marker : Object()->GetComponentsInChildren<PatternElementData>(Include::Inactive)) {
        if (std::ranges::count(_patternElementList, marker) == 0) Destroy(marker->Object());
    }
}

void PatternData::Release() {
    _distanceGo = nullptr;
    // The list is emptied before the first marker goes, so it does not hold destroyed ones.
    for (const auto marker : std::exchange(_patternElementList, {})) Destroy(marker->Object());
}

}  // namespace Tuvani::Velvetpaw::RunGame
