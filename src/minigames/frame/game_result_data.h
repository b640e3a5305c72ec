#pragma once

#include "engine/render/picture.h"
#include "foundation/library.h"

namespace Tuvani::Velvetpaw {

/// What the present play has earned so far.
struct GameResultData {
    void ADDScore() { ++score1; }
    void ADDCoin() { ++coin; }
    void Success() { success = true; }
    void Reset() { *this = {.playCount = playCount, .ScoreSprite = ScoreSprite}; }

    int playCount = 0;  ///< earlier wins of this game
    int score1 = 0;
    int coin = 0;  ///< paid by the result popup
    bool success = false;
    Picture ScoreSprite;  ///< the thing that the score counts
};

}  // namespace Tuvani::Velvetpaw
