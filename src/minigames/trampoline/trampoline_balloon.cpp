/*
 * Runs one balloon from spawn to pool. Init picks its look, listens for the cat and starts it
 * growing and bobbing; a touch goes to the game manager, which calls Pop if the balloon counts.
 * Pop swells it, Burst plays the end that fits its type, and Release hands it back to the pool.
 */
#include "minigames/trampoline/trampoline_balloon.h"

#include "engine/physics/collider.h"
#include "foundation/common/skeletons.h"
#include "foundation/effects/d_effect_manager.h"
#include "foundation/pool/m_object_pool.h"
#include "minigames/trampoline/trampoline_player_controller.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr std::array COLOURS{"blue", "green", "purple", "red", "yellow"};
constexpr int PLAIN_PERCENT = 36;
constexpr int SHAPES_PER_THEMA = 5;
constexpr const char* POP_SOUND = "tram_2_balloon_pop";

}  // namespace

REGISTER_COMPONENT(TrampolineBalloon);

void TrampolineBalloon::Describe(Fields& fields) {
    fields("balloonSK", _balloonSK)("circleCollider2D", _circleCollider2D);
}

void TrampolineBalloon::Init(int area, TrampolineBalloonType balloonType) {
    _area = area;
    _balloonType = balloonType;
    ChooseLook();
    _disposable = _circleCollider2D->onTriggerEnter.Add(this, [this](Ref<Collider> other) {
        if (other->GetComponent<TrampolinePlayerController>()) TrampolineGameManager::instance()->PopBalloon(this);
    });

    _balloonSK->SetAnimation(0, "idle", true);
    const float direction = Random::Range(0, 100) <= 50 ? 1 : -1;
    const float bob = direction * Random::Range(0.2f, 0.3f);
    // Clears tweens left on a pooled object. It has to stand before the two below, or it would
    // kill them as well.
    Tween::Kill(Object());
    Tween::Scale(Object(), 1, 0.5f).From(0).SetEase(Ease::OutBack);
    // The move is relative to where the balloon hangs now, so the creator sets the position before
    // it calls Init. With a bob of 0.25, a balloon at y 1 swings between 1 and 1.25.
    _tweener = Tween::LocalMoveY(Object(), bob, 2).SetRelative().SetLoops(-1, LoopType::Yoyo);
}

void TrampolineBalloon::ChooseLook() {
    const auto wear = [this](std::string_view family, std::string_view skin) {
        DCommon::ChangeSkeletonDataAsset(_balloonSK,
                                         fmt::format("Spine/Trampoline/trampoline_{}_SkeletonData", family));
        DCommon::SetSkin(_balloonSK, skin);
    };
    const auto thema = ToString(TrampolineGameManager::instance()->Thema);
    if (_balloonType == TrampolineBalloonType::itemslow) {
        wear("item", "slow");
    } else if (_balloonType == TrampolineBalloonType::itemwide) {
        // The wide item is drawn in the current theme, while the slow one has a single skin for
        // all themes.
        wear("item", thema);
    } else if (Random::Range(0, 100) < PLAIN_PERCENT) {
        wear("balloon", Random::Pick(COLOURS));
    } else {
        wear("theme_balloon", fmt::format("{}_{}", thema, Random::Range(0, SHAPES_PER_THEMA)));
    }
}

void TrampolineBalloon::Pop() {
    // The touch ends here and not at Release, so the cat cannot pop the same balloon again while
    // it swells.
    _disposable.Dispose();
    PlayEffect("trampoline/03_mini_spread_burst", Object()->Position());
    Tween::Kill(Object());  // it may still be growing, which would outlast the swelling
    Tween::Scale(Object(), 1.2f, 0.15f).OnComplete(this, [this] { Burst(); });
}

void TrampolineBalloon::Burst() {
    const Action release{this, &TrampolineBalloon::Release};
    // Items shrink away in half a second, and plain balloons play their pop animation once. Both
    // ways end in Release.
    if (_balloonType != TrampolineBalloonType::balloon) {
        Extension::Play(_balloonType == TrampolineBalloonType::itemwide ? "tram_2_item_stretch" : "tram_2_item_slow");
        Tween::Scale(Object(), 0, 0.5f).OnComplete(release);
        return;
    }
    _balloonSK->SetAnimation(0, "pop", false).OnComplete(release);
    // At the win they all burst together, with one sound.
    const bool isWon = TrampolineGameManager::instance()->GAMESTATUS() == GAME_STATUS::SUCCESS;
    // Before the win the first test holds, so a pop sounds even over one that is still playing.
    // After it, only a balloon that finds the sound silent starts it.
    if (!isWon || !Extension::IsPlaying(POP_SOUND)) Extension::Play(POP_SOUND);
}

// The creator also calls this on balloons that were never popped, whose bob and touch subscription
// are still running.
void TrampolineBalloon::Release() {
    _tweener.Kill();
    _disposable.Dispose();
    MObjectPool::Recycle(this);
}

}  // namespace Tuvani::Velvetpaw
