#pragma once

namespace Tuvani::Velvetpaw {

/// The wallet. It announces nothing: whoever changes it sets the coin counter going.
class ProtocalData {
public:
    void Init();

    int gold() const { return _gold; }
    void AddGold(int value);
    /// Spends the coins if there are enough, and says whether there were.
    bool CostGold(int value);
    bool ConfirmGold(int value) const { return _gold >= value; }

private:
    int _gold = 0;
};

}  // namespace Tuvani::Velvetpaw
