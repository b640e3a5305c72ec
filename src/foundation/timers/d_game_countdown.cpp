/*
 * Plays a countdown by showing the child objects one after another. Play starts the CStart task,
 * which has Reset collect the signs on the first run and then gives each a second, with callbacks
 * at the last sign and at the end.
 */
#include "foundation/timers/d_game_countdown.h"

#include "engine/render/sprite.h"
#include "engine/tween/tween_animation.h"
#include "foundation/common/tween_presets.h"

namespace Zelva {
namespace {

constexpr float SECONDS_A_SIGN = 1;

}  // namespace

REGISTER_COMPONENT(DGameCountdown);

// The arguments are taken by value because the task outlives the call that starts it. With four
// signs, onGostartCallback comes after about 3 seconds and onEndcallback after about 4.
Task DGameCountdown::CStart(std::string soundKey, Vec2 position, Action onEndcallback, Action onGostartCallback) {
    Object()->SetActive(true);
    Object()->SetPosition(position);
    Reset();
    DCommon::PlaySound(soundKey);

    for (const Ref<SceneObject>& sign : *m_trasnform) {
        sign->SetActive(true);
        sign->SetLocalScale(0);
        Tween::Scale(sign, 1, SECONDS_A_SIGN).SetEase(Ease::OutBack);
        if (sign == m_trasnform->back()) {
            const auto sprite = sign->GetComponent<Sprite>();
            // The fade below leaves the sprite transparent, so its color is restored for the next
            // run.
            sprite->color = Color::White();
            onGostartCallback();
            co_await Tween::Fade(sprite, 0, SECONDS_A_SIGN).SetEase(Ease::InBack);
            if (const auto animation = sign->GetComponent<TweenAnimation>()) animation->Play();
        } else {
            co_await Seconds(SECONDS_A_SIGN);
        }
        sign->SetActive(false);
    }

    co_await EndOfFrame();
    onEndcallback();
    Object()->SetActive(false);
}

void DGameCountdown::Play(std::string soundkey, Vec2 position, Action onEndcallback, Action onGostartCallback) {
    Object()->SetActive(true);
    Run(CStart(std::move(soundkey), position, onEndcallback, onGostartCallback));
}

void DGameCountdown::Reset() {
    // The list is kept for later runs, so children added after the first are not shown.
    if (m_trasnform) return;
    m_trasnform = Object()->Children();
    for (const auto& sign : *m_trasnform) sign->SetActive(false);
}

}  // namespace Zelva
