/*
 * Fades a dim in and out, and keeps its object active only while needed.
 */
#include "minigames/frame/game_dim.h"

namespace Tuvani::Velvetpaw::GameDim {

Tween FadeIn(Ref<Sprite> dim, float alpha, float seconds) {
    // An unfinished FadeOut would otherwise hide the sheet when it completes.
    Tween::Kill(dim);
    dim->Object()->SetActive(true);
    return Tween::Fade(dim, alpha, seconds).From(0);
}

Tween FadeOut(Ref<Sprite> dim, float seconds) {
    Tween::Kill(dim);
    return Tween::Fade(dim, 0, seconds).OnComplete(dim, [dim] { dim->Object()->SetActive(false); });
}

}  // namespace Tuvani::Velvetpaw::GameDim
