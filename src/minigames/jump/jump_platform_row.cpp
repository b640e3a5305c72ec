/*
 * Fills one row with platforms, one for each column it is given, and finds them again by column.
 * It asks the creator for objects and items and the level for kinds. Points and the platform list
 * start in the same order, but a fall may later remove a column from Points alone.
 */
#include "minigames/jump/jump_platform_row.h"

#include "foundation/pool/object_pool_extensions.h"
#include "minigames/jump/jump_game_manager.h"
#include "minigames/jump/jump_platform_creator.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(JumpPlatformRow);

void JumpPlatformRow::Describe(Fields& fields) { fields("spawnPoints", _spawnPoints); }

void JumpPlatformRow::Init(std::vector<int> point, int row, bool end) {
    using Item = JumpPlatform::Item;
    using Kind = JumpPlatform::Kind;
    const auto manager = JumpGameManager::instance();
    const auto creator = manager->PlatformCreator();

    Points = std::move(point);
    const int trampoline = creator->TrampolinePlatform(Points, row);
    for (const int column : Points) {
        const auto platform = creator->SpawnPlatform(_spawnPoints.at(column));
        if (end) {
            platform->Init(row, column, Item::None, Kind::Goal);
        } else {
            const auto kind = static_cast<Kind>(manager->dbJumpGameData().GetPlatformType());
            // The trampoline goes first, so its platform takes no donut or coin even in a row
            // chosen for them.
            const Item item = column == trampoline ? Item::Trampoline : creator->GetPlatformItemIndex(row);
            platform->Init(row, column, item, kind);
        }
        _jumpPlatformList.push_back(platform);
    }
}

void JumpPlatformRow::Release() {
    for (const auto& platform : _jumpPlatformList) Recycle(platform);
    _jumpPlatformList.clear();
    Points.clear();
}

Ref<JumpPlatform> JumpPlatformRow::GetPlatform(int column) const {
    for (const auto& platform : _jumpPlatformList) {
        if (platform->Column == column) return platform;
    }
    // An empty result means air; the cat's OnLand takes it as a fall.
    return {};
}

}  // namespace Tuvani::Velvetpaw
