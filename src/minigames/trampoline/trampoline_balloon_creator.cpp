/*
 * Fills the sky with balloons and makes the stars and coins that come out of them. CreateBalloon
 * adds balloons until the level's number is reached, taking a free area and the next due type for
 * each. The list of live balloons is the shared state: it decides which areas are free, so a
 * popped balloon must leave it before its area can be used again. The three counters decide when
 * items come, and start again at Init.
 */
#include "minigames/trampoline/trampoline_balloon_creator.h"

#include "engine/render/sprite.h"
#include "foundation/common/numbers.h"
#include "foundation/effects/d_effect_manager.h"
#include "foundation/pool/m_object_pool.h"
#include "foundation/resolution/resolution_manager.h"
#include "minigames/trampoline/trampoline_balloon.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr Vec2 TUTORIAL_PLACES[] = {{2, -0.5f}, {3.77f, 0.3f}};
constexpr float SCATTER_Y = 1.25f;
constexpr float LEFT_MARGIN = 2;  // the gauge is there
constexpr float HIGHEST_Y = 2;

constexpr float PRIZE_SCALE = 0.8f;
constexpr float PRIZE_RISE = 0.75f;
constexpr int ORDER_OVER_HUD = 910;

/// A number of quarter seconds that slow motion does not lengthen.
float Beats(float count) { return count * 0.25f * Time::Scale(); }

// A prize goes back to the pool only after it has shrunk; Emerge starts its scale from zero again
// at the next use.
void ShrinkAway(Ref<SceneObject> prize, float scale, float seconds) {
    Tween::Scale(prize, scale, seconds).OnComplete(prize, [prize] { MObjectPool::Recycle(prize); });
}

}  // namespace

REGISTER_COMPONENT(TrampolineBalloonCreator);

void TrampolineBalloonCreator::Describe(Fields& fields) {
    fields("instanceBalloon", _instanceBalloon)("balloonPivot", _balloonPivot)("areaTransforms", _areaTransforms);
    fields("instanceCoin", _instanceCoin)("instanceStar", _instanceStar)("starPivot", _starPivot);
}

void TrampolineBalloonCreator::Init() {
    _balloonList.clear();
    _wideAppearCount = _turtleAppearCount = _createBalloonCount = 0;
}

void TrampolineBalloonCreator::Release() {
    // The exchange empties the member list before the first balloon is released, so no recycled
    // balloon stays in it and the loop runs over a list of its own.
    for (const auto& balloon : std::exchange(_balloonList, {})) balloon->Release();
}

void TrampolineBalloonCreator::AllBalloonPop() {
    for (const auto& balloon : std::exchange(_balloonList, {})) balloon->Pop();
}

Ref<TrampolineBalloon> TrampolineBalloonCreator::SpawnBalloon(Ref<SceneObject> parent, Vec2 localPosition) {
    const auto balloon = MObjectPool::Spawn(_instanceBalloon, parent);
    balloon->Object()->SetLocalPosition(localPosition);
    balloon->Object()->SetActive(true);
    // The balloon is listed before its Init, so until then it still reports the area of its last
    // use.
    _balloonList.push_back(balloon);
    return balloon;
}

void TrampolineBalloonCreator::CreateBalloonTutorial() {
    for (const Vec2& place : TUTORIAL_PLACES)
        SpawnBalloon(_balloonPivot, place)->Init(0, TrampolineBalloonType::balloon);
}

void TrampolineBalloonCreator::CreateBalloon() {
    const auto game = TrampolineGameManager::instance();
    if (game->IsTutorial) return;
    // The table can be replaced from outside, and may then ask for more balloons than there are areas.
    const auto wanted = std::min<ptrdiff_t>(game->DBTrampolineGameData.balloonAppearCount, std::ssize(_areaTransforms));
    // GameRealSize is half the screen, measured from the middle: a half width of 9 puts the limit
    // at -7, two units in from the left edge.
    const float leftmost = LEFT_MARGIN - ResolutionManager::Instance()->GameRealSize().x;
    // With fewer balloons than areas there is a free area for each pass, so Pick does not get an
    // empty list.
    while (std::ssize(_balloonList) < wanted) {
        // Has to be chosen before SpawnBalloon, which lists the new balloon with an area that is
        // not yet its own.
        const int area = Random::Pick(FreeAreas());
        const Vec2 scatter{static_cast<float>(Random::Range(-1, 1)), Random::Range(-SCATTER_Y, SCATTER_Y)};
        const auto balloon = SpawnBalloon(_areaTransforms[area], scatter);
        const Vec2 at = balloon->Object()->Position();
        // The scatter is local to the area, but the limits are in world space, so the place is
        // corrected after the spawn.
        balloon->Object()->SetPosition({std::max(at.x, leftmost), std::min(at.y, HIGHEST_Y)});
        balloon->Init(area, TakeNextType());
        ++_createBalloonCount;
    }
}

std::vector<int> TrampolineBalloonCreator::FreeAreas() const {
    std::vector<int> areas = DCommon::GetIndexList(static_cast<int>(_areaTransforms.size()));
    for (const auto& balloon : _balloonList) std::erase(areas, balloon->Area());
    return areas;
}

// The comparison is strict and counts the balloons made before this one. With dbpoint 5 and
// dbcount 2, the first item needs 6 earlier balloons and is the 7th; the second needs 11 and is
// the 12th.
bool TrampolineBalloonCreator::CheckItem(int dbpoint, int dbcount, int count) const {
    return count < dbcount && dbpoint * (count + 1) < _createBalloonCount;
}

TrampolineBalloonType TrampolineBalloonCreator::TakeNextType() {
    const auto& level = TrampolineGameManager::instance()->DBTrampolineGameData;
    // If both items are due, the wide one goes first. The slow one's count does not move, so it is
    // still due for the next balloon.
    if (CheckItem(level.itemwidePoint, level.itemwideCount, _wideAppearCount)) {
        ++_wideAppearCount;
        return TrampolineBalloonType::itemwide;
    }
    if (CheckItem(level.itemslowPoint, level.itemslowCount, _turtleAppearCount)) {
        ++_turtleAppearCount;
        return TrampolineBalloonType::itemslow;
    }
    return TrampolineBalloonType::balloon;
}

Tween TrampolineBalloonCreator::Emerge(Ref<SceneObject> prize, Vec2 start) {
    // 1.8 beats are 0.45 seconds at normal speed and 0.315 at a time scale of 0.7, which takes
    // just as long to watch.
    const float seconds = Beats(1.8f);
    prize->SetPosition(start);
    prize->SetActive(true);
    Tween::Scale(prize, PRIZE_SCALE, seconds).From(0).SetEase(Ease::OutBack);
    // Growing and rising last equally long, so the end of the returned rise also marks the end of
    // the growth.
    return Tween::LocalMoveY(prize, PRIZE_RISE, seconds).SetRelative().SetEase(Ease::InCubic);
}

void TrampolineBalloonCreator::CreateStar(Vec2 start, Vec2 end, Action oncompleted) {
    const auto sprite = MObjectPool::Spawn(_instanceStar, _starPivot);
    const auto star = sprite->Object();
    // A star from the pool still has the order and the visible tail of its last flight, so both
    // are put back before it rises.
    sprite->sortingOrder = 0;
    star->Child(0)->SetActive(false);
    PlayEffect("trampoline/04_mini_sparkle", start, "tram_2_get_star");

    // The flight time is worked out now, with the time scale at the pop, and not when the flight
    // begins.
    Emerge(star, start).OnComplete(star, [=, flight = Beats(1.5f)] {
        sprite->sortingOrder = ORDER_OVER_HUD;
        star->Child(0)->SetActive(true);
        Tween::Scale(star, 0.45f, flight);
        Tween::Jump(star, end, 1.5f, 1, flight).OnComplete(star, [=] {
            // Runs as the star lands, before it shrinks, so the caller can act at the moment of
            // arrival.
            oncompleted();
            ShrinkAway(star, 0.1f, 0.1f);
        });
    });
}

void TrampolineBalloonCreator::CreateCoin(Vec2 start) {
    const auto coin = MObjectPool::Spawn(_instanceCoin, _starPivot)->Object();
    Extension::Play("tram_2_get_coin");
    Emerge(coin, start).OnComplete(coin, [coin] { ShrinkAway(coin, 0, 0.5f); });
}

}  // namespace Tuvani::Velvetpaw
