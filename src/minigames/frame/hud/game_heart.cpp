/*
 * Plays the hearts' animations, with _currentIndex as the next heart to break; once it has passed
 * the last one, further hits do nothing.
 */
#include "minigames/frame/hud/game_heart.h"

#include "foundation/common/skeletons.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(GameHeart);

void GameHeart::Describe(Fields& fields) { fields("hearts", _hearts); }

void GameHeart::Init() {
    Object()->SetActive(true);
    _currentIndex = 0;
    for (const auto& heart : _hearts) heart->SetAnimation(0, "idle", true);
}

void GameHeart::OnHit() {
    if (_currentIndex >= _hearts.size()) return;
    const auto heart = _hearts[_currentIndex++];
    heart->SetAnimation(0, "break", false);
    heart->AddAnimation(0, "empty", true);
}

void GameHeart::OnFill() {
    // The next hit must break this heart again: with three hearts, the index returns from 3 to 2.
    _currentIndex = _hearts.size() - 1;
    _hearts.back()->SetAnimation(0, "fill", false);
    _hearts.back()->AddAnimation(0, "idle", true);
}

}  // namespace Tuvani::Velvetpaw
