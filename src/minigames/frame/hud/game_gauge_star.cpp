/*
 * Turns a count into fill, marker and lit stars. A star's active state is the only record that it
 * is lit: SetValue hides the stars beyond the count and hands just the inactive ones below it to
 * FocusStar, so the effect plays once until that star goes out again.
 */
#include "minigames/frame/hud/game_gauge_star.h"

#include "engine/ui/image.h"
#include "foundation/effects/d_effect_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr int STAR_COUNT = 3;
constexpr float PULSE_SCALE = 1.2f;
constexpr float PULSE_SECONDS = 0.5f;

}  // namespace

REGISTER_COMPONENT(GameGaugeVerticalStar);
REGISTER_COMPONENT(GameGaugeHorizontalStar);

void GameGaugeStar::Describe(Fields& fields) {
    GameGauge::Describe(fields);
    fields("max", _max)("catIcon", _catIcon)("starts", _starts)("starTransforms", _starTransforms);
    fields("focusStar", _focusStar)("starOnParticlename", _starOnParticlename)("starOnsoundname", _starOnsoundname);
}

void GameGaugeStar::Init(int max) {
    _max = max;
    SetValue(0);
    PutAway();
}

void GameGaugeStar::SetValue(int value) {
    const float share = _max > 0 ? static_cast<float>(value) / static_cast<float>(_max) : 0;
    _fill->fillAmount = std::clamp(share, 0.f, 1.f);
    MovePoint(share, MARKER_SECONDS * Time::Scale());  // as fast in slow motion as ever

    // Whole-number division: with a goal of 30 a third is 10, and a value of 25 lights two stars.
    // A goal below 3 makes the third 0 and lights none.
    const int third = _max / STAR_COUNT;
    const int lit = third > 0 ? value / third : 0;
    for (size_t i = 0; i < _starts.size(); ++i) {
        if (std::cmp_greater_equal(i, lit)) {
            _starts[i]->SetActive(false);
        } else if (!_starts[i]->IsActive()) {
            FocusStar(i);
        }
    }
}

void GameGaugeStar::FocusStar(size_t index) {
    if (!_starOnParticlename.empty()) PlayEffect(_starOnParticlename, _starts[index]->Position(), _starOnsoundname);
    _starts[index]->SetActive(true);

    const auto socket = _starTransforms[index];
    // During a pulse the socket hangs under _focusStar, so this check must come before putBack
    // notes the parent, or it would note the wrong one.
    if (Tween::IsTweening(socket)) return;
    const auto putBack = [socket, parent = socket->Parent(), place = socket->SiblingIndex()] {
        socket->SetParent(parent, Keep::Local);
        socket->SetSiblingIndex(place);
        socket->SetLocalScale(1);
    };
    socket->SetParent(_focusStar, Keep::Local);
    // Two yoyo loops take half a second up to 1.2 and as long back. A killed pulse needs putBack
    // too, or the socket would stay under _focusStar.
    Tween::Scale(socket, PULSE_SCALE, PULSE_SECONDS)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(this, putBack)
        .OnKill(this, putBack);
}

void GameGaugeStar::SetIconSprite(Picture sprite) {
    _catIcon->picture = sprite;
    _catIcon->SetNativeSize();
}

void GameGaugeStar::Hide() {
    // Emptied only after the slide, so that the stars are not seen going out.
    SlideOut().OnComplete(this, [this] { SetValue(0); });
}

}  // namespace Tuvani::Velvetpaw
