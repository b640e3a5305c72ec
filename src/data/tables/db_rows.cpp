#include "data/tables/db_rows.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr int PERCENT = 100;

/// 0 or 1 with the given chances out of `total`; 2 takes what is left.
int DrawOneOfThree(int first, int second, int total = PERCENT) {
    const int draw = Random::Range(0, total);
    if (draw < first) return 0;
    return draw < first + second ? 1 : 2;
}

}  // namespace

// One draw more than 100, so that every level has a rare step of three platforms.
int DBJumpGameData::GetPlatformCount() const { return 1 + DrawOneOfThree(platformCount1, platformCount2, PERCENT + 1); }
int DBJumpGameData::GetPlatformType() const { return DrawOneOfThree(platformType1, platformType2); }

int DBFoodGameData::GetOrder() const { return Random::Range(0, PERCENT) < order1 ? 1 : 2; }
int DBFoodGameData::GetCoin() const { return 2 + DrawOneOfThree(coin2Percent, coin3Percent); }

}  // namespace Tuvani::Velvetpaw
