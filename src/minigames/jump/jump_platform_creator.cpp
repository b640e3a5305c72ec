/*
 * Plans where trampolines, donuts and coins go, then builds the tower row by row as the cat
 * climbs. Init draws the lists of item rows first, because a new row looks itself up in them while
 * it is being made. A row's index in _platformRowList is its number, so rows are only added at the
 * end, and callers must use PlatformSyncCreate before they ask for a higher platform. The two
 * rescue methods pick a platform and make it stable.
 */
#include "minigames/jump/jump_platform_creator.h"

#include "foundation/common/numbers.h"
#include "foundation/pool/object_pool_extensions.h"
#include "minigames/jump/jump_course.h"
#include "minigames/jump/jump_game_manager.h"
#include "minigames/jump/jump_platform_row.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr int FIRST_ROWS = 3;
constexpr int ITEM_PERCENT = 71;

const DBJumpGameData& Level() { return JumpGameManager::instance()->dbJumpGameData(); }

int GoalRow() { return Level().step; }

bool Has(const std::vector<int>& list, int value) { return std::ranges::find(list, value) != list.end(); }

int CountLuckyTries(int tries, int percent) {
    int count = 0;
    // Each try is drawn on its own: 5 tries at 40 percent can give anything from 0 to 5, and at
    // 100 percent give 5.
    for (int i = 0; i < tries; ++i) count += Random::Range(1, 100) <= percent;
    return count;
}

/// Takes up to so many off the front of the list.
std::vector<int> TakeRows(std::vector<int>& rows, int count) {
    // Asking for 5 rows when 3 are left takes those 3 and leaves the list empty.
    const auto end = rows.begin() + std::min<std::ptrdiff_t>(count, std::ssize(rows));
    std::vector<int> taken(rows.begin(), end);
    rows.erase(rows.begin(), end);
    return taken;
}

}  // namespace

REGISTER_COMPONENT(JumpPlatformCreator);

void JumpPlatformCreator::Describe(Fields& fields) {
    fields("platform_pivot", platform_pivot);
    fields("instance_platform", instance_platform)("instance_platformRow", instance_platformRow);
}

void JumpPlatformCreator::Init() {
    _trampolineList = JumpCourse::DrawTrampolineRows(Level());
    DrawItemRows();
    PlatformSyncCreate(0, FIRST_ROWS);
}

void JumpPlatformCreator::DrawItemRows() {
    std::vector<int> rows = DCommon::GetRandomIndexList(GoalRow(), GoalRow());
    _donutList = TakeRows(rows, CountLuckyTries(Level().donut, Level().donutpercent));
    // Donuts have already been taken out of the list, so coins get their rows from what is left.
    _coinList = TakeRows(rows, CountLuckyTries(Level().coin, Level().coinpercent));
}

void JumpPlatformCreator::Release() {
    for (const auto& row : _platformRowList) row->Release();
    // Also restarts the numbering, as the next row made takes the size of this list as its number.
    _platformRowList.clear();
    _trampolineList.clear();
}

void JumpPlatformCreator::Disepose() {
    DestroyAll(instance_platform);
    DestroyAll(instance_platformRow);
}

// Counts rows from the bottom: with goal row 19, row 4 and value 5 fill the tower up to 9 rows, 0
// to 8. Row 17 would ask for 22 and stops at 20. If enough rows exist, nothing happens.
void JumpPlatformCreator::PlatformSyncCreate(int row, int value) {
    while (std::ssize(_platformRowList) < std::min(row + value, GoalRow() + 1)) CreatePLatform();
}

void JumpPlatformCreator::CreatePLatform() {
    const int number = static_cast<int>(_platformRowList.size());
    const bool isEnd = number == GoalRow();
    // The goal sits in the middle. Row 0 fills the columns in reach of the middle, where the cat
    // starts; later rows are drawn from the columns of the row below.
    std::vector<int> columns = isEnd         ? std::vector{JumpCourse::MIDDLE_COLUMN}
                               : number == 0 ? JumpCourse::GetCanPointList(JumpCourse::MIDDLE_COLUMN)
                                             : JumpCourse::DrawColumns(Level(), _platformRowList.back()->Points);

    const auto row = Spawn(instance_platformRow, platform_pivot);
    row->Object()->SetActive(true);
    row->Object()->SetLocalPosition({0, static_cast<float>(number) * PlatFormOffset.y});
    row->Init(std::move(columns), number, isEnd);
    _platformRowList.push_back(row);
}

Ref<JumpPlatform> JumpPlatformCreator::SpawnPlatform(Ref<SceneObject> parent) const {
    const auto platform = Spawn(instance_platform, parent);
    platform->Object()->SetActive(true);
    platform->Object()->SetLocalPosition({0, 0});
    return platform;
}

int JumpPlatformCreator::TrampolinePlatform(const std::vector<int>& point, int row) const {
    // No column is -1, so a row without a trampoline matches none of its platforms.
    return Has(_trampolineList, row) ? Random::Pick(point) : -1;
}

JumpPlatform::Item JumpPlatformCreator::GetPlatformItemIndex(int row) const {
    using enum JumpPlatform::Item;
    const auto item = Has(_donutList, row) ? Donut : Has(_coinList, row) ? Coin : None;
    // Drawn anew for each platform, so a donut row may hold several donuts or none. A draw of 70
    // keeps the item, 71 drops it.
    return item != None && Random::Range(0, 100) < ITEM_PERCENT ? item : None;
}

Ref<JumpPlatform> JumpPlatformCreator::GetPlatform(int row, int column) const {
    const auto& found = _platformRowList.at(row);
    // The goal has one platform, which is returned whatever column the cat jumped to.
    return row == GoalRow() ? found->GetFirstPlatform() : found->GetPlatform(column);
}

Ref<JumpPlatform> JumpPlatformCreator::GetSafePlatform(int row, int column) {
    JumpPlatformRow& here = *_platformRowList.at(row);
    const JumpPlatformRow& above = *_platformRowList.at(row + 1);
    // Does nothing if the cat fell through air. The platform itself stays in the row's list; only
    // its column is dropped from the search below.
    std::erase(here.Points, column);

    // Starts from the row's first platform, then takes the last one from which a column above can
    // be reached. Say the row was made with columns 1 and 3 and the cat fell at 1: platform 3 is
    // chosen if it has a way on. If not, the choice is still platform 1, where it fell, so the
    // first platform of the row above is used instead.
    Ref<JumpPlatform> safe = here.GetFirstPlatform();
    for (const int point : here.Points) {
        const auto isAbove = [&](int next) { return Has(above.Points, next); };
        if (std::ranges::any_of(JumpCourse::GetCanPointList(point), isAbove)) safe = here.GetPlatform(point);
    }
    if (safe->Column == column) safe = above.GetFirstPlatform();
    safe->ChangeSafePlatform(false);
    return safe;
}

Ref<JumpPlatform> JumpPlatformCreator::GetTrampolineSafePlatform(int row) {
    // Near the top the throw ends at the goal. The target row must already be built, or at()
    // throws.
    const auto safe = _platformRowList.at(std::min(row + JumpCourse::TRAMPOLINE_ROWS, GoalRow()))->GetFirstPlatform();
    safe->ChangeSafePlatform(true);
    return safe;
}

}  // namespace Tuvani::Velvetpaw
