/*
 * Turns a number of wins into a course and plays it. Entries are drawn, each becomes a piece
 * placed where the one before it ended, and then a marker at the far end is watched until the cat
 * has passed it. The steps hand data on through the entry list, the piece list and the running
 * length, so they must run in order, with Release between two plays.
 */
#include "minigames/run/course/run_object_creator.h"

#include "foundation/common/numbers.h"
#include "foundation/effects/d_effect_manager.h"
#include "foundation/pool/object_pool_extensions.h"
#include "minigames/run/items/run_item.h"
#include "minigames/run/run_game_manager.h"
#include "minigames/run/run_player_controller.h"

namespace Tuvani::Velvetpaw::RunGame {
namespace {

constexpr std::array FIXED_COURSES{PATTERN_TYPE::stage0, PATTERN_TYPE::stage1, PATTERN_TYPE::stage2};
constexpr float COURSE_START = 13;
constexpr float CONTINUE_SKIP = 1;
constexpr int D4_REDRAW_PERCENT = 70;

// Counts only the drawn pieces. DrawCourse puts the coins behind them, so 5 wins make 21 + 1 = 22
// pieces.
int PieceCount(int clears) {
    if (clears == 5 || clears == 6) return 21;
    if (clears == 7 || clears == 8) return 26;
    return 31;
}

// Relies on the order of PATTERN_TYPE: the kinds declared before gold are in the draw, and from d0
// on the count is at most 2 instead of 6. Moving an enumerator can change both.
PatternDataParse DrawEntry() {
    PATTERN_TYPE type;
    // A drawn d4 is kept in 30 of 100 cases and otherwise drawn anew, which makes it rarer than
    // the other kinds.
    do {
        type = static_cast<PATTERN_TYPE>(Random::Range(0, static_cast<int>(PATTERN_TYPE::gold)));
    } while (type == PATTERN_TYPE::d4 && Random::Range(0, 100) < D4_REDRAW_PERCENT);
    const int mostRepetitions = type >= PATTERN_TYPE::d0 ? 2 : 6;
    return {.pattern = type, .count = Random::Range(1, mostRepetitions + 1), .bigjellyType = 2, .showenemy = true};
}

}  // namespace

std::vector<PatternDataParse> DrawCourse(int clears) {
    // 0, 1 and 2 wins give a fixed course of a single piece.
    if (DCommon::IsValidIndex(FIXED_COURSES, clears)) return {{.pattern = FIXED_COURSES[clears]}};
    std::vector<PatternDataParse> course(PieceCount(clears));
    std::ranges::generate(course, DrawEntry);
    course.push_back({.pattern = PATTERN_TYPE::gold});
    return course;
}

REGISTER_COMPONENT(RunObjectCreator);

void RunObjectCreator::Describe(Fields& fields) {
    fields("runItem", f_instance_runItem)("runObstacle", f_instance_runObstacle)("runPlatform", f_instance_runPlatform);
    fields("runBox", f_instance_runBox)("itemitem", f_instance_itemitem)("guideArrow", f_instance_guideArrow);
    fields("patternElement", f_instance_PatternElement)("patternDatas", _patternDatas);
    fields("heightPivots", f_heightPivots)("obstaclePivot", f_obstaclePivot);
    fields("objectTransform", _objectTransform)("objectPivot", _objectPivot);
}

Task RunObjectCreator::IPatternSetup() {
    _patternParseList = DrawCourse(RunGameManager::instance()->GameResultData.playCount);
    co_await NextFrame();
}

Task RunObjectCreator::ICreatePatterns() {
    // Loops over a copy, since it is suspended while a piece is built and Release clears the
    // member list.
    for (const PatternDataParse entry : std::vector(_patternParseList)) {
        const Ref<PatternData> piece =
            _patternList.emplace_back(Instantiate(PatternOf(entry.pattern), Object(), Keep::World));
        // Into its place first, so that nothing is seen being built.
        piece->Object()->Translate({COURSE_START + _totalLength, 0});
        piece->Object()->SetActive(true);
        // CreateItem spawns from the markers laid out here and measures the result, so Length is
        // read only after both. With a first piece 20 long, the first is shifted by 13 and the
        // second by 33.
        co_await piece->PatterSetup(entry);
        co_await piece->CreateItem();
        _totalLength += piece->Length();
    }
    co_await EndOfFrame();
}

Ref<PatternData> RunObjectCreator::PatternOf(PATTERN_TYPE type) const {
    const auto found = std::ranges::find(_patternDatas, type, [](const auto& pattern) { return pattern->PatternType; });
    return found != _patternDatas.end() ? *found : nullptr;
}

Task RunObjectCreator::IPlayStage() {
    // Must precede PlaceEndMarker, which searches below the scrolling pivot and would miss things
    // still held by their pieces.
    for (const auto piece : _patternList) {
        piece->Init();
        piece->Release();
    }
    co_await EndOfFrame();
    PlaceEndMarker();
    do {
        co_await NextFrame();
        _remainDistance = DistanceToEnd();
    } while (_remainDistance >= 0);
    RunGameManager::instance()->SetGameStatus(GAME_STATUS::SUCCESS);
}

// The farthest item's place is copied to a separate object, because the item itself may be
// collected and pooled before the cat gets there. As a child of the pivot the marker scrolls
// along. The course must hold at least one item.
void RunObjectCreator::PlaceEndMarker() {
    const auto last = std::ranges::max(_objectPivot->GetComponentsInChildren<RunItem>(), {}, &RunItem::XOf);
    Destroy(_lastItem);
    _lastItem = SceneObject::Create("CourseEnd", _objectPivot);
    _lastItem->SetPosition(last->Object()->Position());
    _remainDistance = _totalDistance = DistanceToEnd();
}

float RunObjectCreator::DistanceToEnd() const {
    return _lastItem->Position().x - RunGameManager::instance()->RunPlayerController()->Object()->Position().x;
}

// With 200 at the start and 50 left this gives 0.75. A total of 0 means that no end marker has
// been measured yet, and skips the division.
float RunObjectCreator::GetCurrentLegnth() const {
    return _totalDistance > 0 ? 1 - DCommon::GetPercent(_remainDistance, _totalDistance) : 0;
}

Ref<RunItem> RunObjectCreator::TemplateOf(RUNOBJECT_TYPE type) const {
    switch (type) {
        case RUNOBJECT_TYPE::OBSTACLE_SMALL:
        case RUNOBJECT_TYPE::OBSTACLE_BIG: return f_instance_runObstacle;
        case RUNOBJECT_TYPE::PLATFORM: return f_instance_runPlatform;
        case RUNOBJECT_TYPE::BOX: return f_instance_runBox;
        case RUNOBJECT_TYPE::ITEM: return f_instance_itemitem;
        default: return f_instance_runItem;
    }
}

Ref<RunItem> RunObjectCreator::SpawnItem(RUNOBJECT_TYPE type, int typeIndex, Vec2 position, Ref<SceneObject> parent) {
    const Ref<RunItem> item = Spawn(TemplateOf(type), parent);
    item->Init(type, typeIndex);
    // An obstacle takes only x from the given position; its height comes from the pivot.
    if (IsObstacle(type)) position.y = f_obstaclePivot->Position().y;
    item->Object()->SetPosition(position);
    item->Object()->SetActive(true);
    return item;
}

Ref<SceneObject> RunObjectCreator::InstantiateItem(Ref<PatternElementData> data, int typeIndex,
                                                   Ref<SceneObject> parent) {
    return SpawnItem(data->RunobjectType, typeIndex, data->Object()->Position(), parent)->Object();
}

Ref<SceneObject> RunObjectCreator::InstantiateItem(Vec2 positiom, RUNOBJECT_TYPE type, int typeIndex) {
    if (type == RUNOBJECT_TYPE::BOX) positiom.y = f_obstaclePivot->Position().y;
    return SpawnItem(type, typeIndex, positiom, _objectPivot)->Object();
}

void RunObjectCreator::PlayEffectOnCourse(const std::string& key, Vec2 position, const std::string& soundKey) const {
    if (const auto effect = PlayEffect(key, position, soundKey)) effect->SetParent(_objectPivot);
}

// The end marker hangs on the same pivot, so the remaining distance shrinks by the same amount.
void RunObjectCreator::RestartObjectSync() { _objectPivot->Translate({-CONTINUE_SKIP, 0}); }

void RunObjectCreator::Release() {
    _objectPivot->SetLocalPosition({0, 0});
    // The next course starts at COURSE_START again, and progress reads 0 until its marker is
    // placed.
    _totalLength = _totalDistance = 0;
    for (const auto item :
         {f_instance_runItem, f_instance_runObstacle, f_instance_runPlatform, f_instance_runBox, f_instance_itemitem}) {
        DestroyAll(item);
    }
    for (const auto piece : std::exchange(_patternList, {})) Destroy(piece->Object());
    _patternParseList.clear();
}

}  // namespace Tuvani::Velvetpaw::RunGame
