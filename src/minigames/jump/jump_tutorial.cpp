/*
 * Play runs as one coroutine: after a pause it starts the narration, shows the pointing hand,
 * lifts one platform above a dark overlay and then waits for the cat to jump. The status is PLAY
 * just for that wait, and the hand, the lifted platform and the overlay are undone once the jump
 * has begun.
 */
#include "minigames/jump/jump_tutorial.h"

#include "engine/render/sorting_group.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "minigames/frame/game_dim.h"
#include "minigames/jump/jump_game_manager.h"
#include "minigames/jump/jump_platform_creator.h"
#include "minigames/jump/jump_player_controller.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float PAUSE_BEFORE = 2;
constexpr float PAUSE_AFTER = 1;
constexpr float BLIND_ALPHA = 0.6f;
constexpr int ABOVE_BLIND = 10;
constexpr Vec2 HAND_OFFSET{-0.25f, 0.65f};

}  // namespace

REGISTER_COMPONENT(JumpTutorial);

void JumpTutorial::Describe(Fields& fields) { fields("rightBtn", _rightBtn)("hand", _hand)("blind", _blind); }

Task JumpTutorial::Play() {
    const auto manager = JumpGameManager::instance();
    co_await Seconds(PAUSE_BEFORE);
    Extension::Play("narr_kitten_49");
    // The button moves when the window changes its shape.
    Subscription pointing =
        Stream::EveryLateUpdate(_hand, [this] { _hand->SetPosition(_rightBtn->Position() + HAND_OFFSET); });
    Object()->SetActive(true);
    _hand->SetActive(true);

    const auto platform = manager->PlatformCreator()->GetPlatform(0, JumpCourse::MIDDLE_COLUMN + 1);
    // The group lives only for the lesson: destroying it below puts the platform back in its
    // ordinary drawing order.
    const auto spotlight = platform->Object()->AddComponent<SortingGroup>();
    spotlight->sortingOrder = ABOVE_BLIND;
    co_await GameDim::FadeIn(_blind, BLIND_ALPHA);

    manager->SetGameStatus(GAME_STATUS::PLAY);
    co_await Until([manager] { return manager->PlayerController()->IsJump(); });
    manager->SetGameStatus(GAME_STATUS::NONE);

    pointing.Dispose();
    _hand->SetActive(false);
    Destroy(spotlight);
    // Not awaited, so the overlay fades during the closing pause.
    GameDim::FadeOut(_blind);
    co_await Seconds(PAUSE_AFTER);
}

}  // namespace Tuvani::Velvetpaw
