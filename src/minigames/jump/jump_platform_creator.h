#pragma once

#include "minigames/jump/jump_platform.h"

namespace Tuvani::Velvetpaw {

class JumpPlatformRow;

/// Builds the tower a few rows ahead of the cat, and finds its platforms.
class JumpPlatformCreator : public Component {
public:
    /// From one column, and from one row, to the next.
    static constexpr Vec2 PlatFormOffset{1.5f, 2.25f};

    void Describe(Fields& fields) override;

    /// Plans a new course and builds its first rows.
    void Init();
    /// Returns the platforms to the pool.
    void Release();
    /// Destroys all rows and platforms, pooled or not.
    void Disepose();

    /// Makes sure of `value` rows from `row` on, as far as the goal.
    void PlatformSyncCreate(int row, int value);
    /// Empty where there is only air. The goal fills its whole row.
    Ref<JumpPlatform> GetPlatform(int row, int column) const;
    /// Where a cat that fell at this place is put down, made stable: if possible a platform with a way on.
    Ref<JumpPlatform> GetSafePlatform(int row, int column);
    /// Where the trampoline of this row throws the cat, made stable.
    Ref<JumpPlatform> GetTrampolineSafePlatform(int row);

    /// For a row that is being built: the column of its trampoline or -1, and a draw for one platform's item.
    int TrampolinePlatform(const std::vector<int>& point, int row) const;
    JumpPlatform::Item GetPlatformItemIndex(int row) const;
    Ref<JumpPlatform> SpawnPlatform(Ref<SceneObject> parent) const;

private:
    void DrawItemRows();
    void CreatePLatform();

    Ref<SceneObject> platform_pivot;
    Ref<JumpPlatform> instance_platform;
    Ref<JumpPlatformRow> instance_platformRow;
    std::vector<Ref<JumpPlatformRow>> _platformRowList;
    std::vector<int> _trampolineList;
    std::vector<int> _donutList;
    std::vector<int> _coinList;
};

}  // namespace Tuvani::Velvetpaw
