#pragma once

#include "foundation/library.h"

namespace Tuvani::Velvetpaw {

class JumpPlatform;

/// One row of the tower, with one to three platforms.
class JumpPlatformRow : public Component {
public:
    void Describe(Fields& fields) override;

    /// Puts a platform into each of these columns. The `end` row holds the goal.
    void Init(std::vector<int> point, int row, bool end);
    void Release();

    Ref<JumpPlatform> GetFirstPlatform() const { return _jumpPlatformList.front(); }
    /// Empty when that column is.
    Ref<JumpPlatform> GetPlatform(int column) const;

    /// Its columns in the order of their making, less the one where the cat has fallen.
    std::vector<int> Points;

private:
    std::vector<Ref<SceneObject>> _spawnPoints;
    std::vector<Ref<JumpPlatform>> _jumpPlatformList;
};

}  // namespace Tuvani::Velvetpaw
