/*
 * Scrolls the world past the cat by turning the manager's one game speed into a different rate for
 * each layer. Init dresses the layers for the theme and then watches the speed, handing it to
 * SetSpeed. The scenery and the course move as looping objects, while the ground instead has its
 * picture offset advanced every update.
 */
#include "minigames/run/run_bg.h"

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "foundation/behaviours/d_bg_loop.h"
#include "minigames/frame/game_art.h"

namespace Tuvani::Velvetpaw::RunGame {
namespace {

// Units a second at a game speed of 1. A tile of the ground is as wide as the course's.
constexpr float FAR_SPEED = 0.4f;
constexpr float NEAR_SPEED = 0.6f;
constexpr float COURSE_SPEED = 5.65f;
constexpr float FAR_HALF_WIDTH = 11.68f;

}  // namespace

REGISTER_COMPONENT(RunBG);

void RunBG::Describe(Fields& fields) {
    fields("bg", _bg)("bgs", _bgs)("nears", _nears)("ground", _ground)("objectPivot", _objectPivot);
}

void RunBG::Init() {
    const auto game = RunGameManager::instance();
    // The theme comes first because it fills _nearbg, which SetSpeed walks through.
    SetThema(game->Thema());
    _ground->offset = {0, 0};
    _disposable += Stream::Watch(this, [game] { return game->GameSpeed(); }, [this](float speed) { SetSpeed(speed); });
    _disposable += Stream::EveryUpdate(this, [this] { _ground->offset.x += _offset * Time::Delta(); });
}

void RunBG::SetThema(RunGameThema thema) {
    for (size_t i = 0; i < _bgs.size(); ++i) _bgs[i]->picture = GameArt::Themed(fmt::format("back_{}", i % 2));
    _ground->picture = GameArt::ThemedImage("ground");

    const Ref<SceneObject> layer = _nears.at(static_cast<int>(thema));
    layer->SetActive(true);
    _nearbg = layer->GetComponentsInChildren<DBGLoopObject>();
    _nearInitPosition.clear();
    // Reset puts each piece back by the same index, so the places must be noted before the pieces
    // scroll.
    for (const auto piece : _nearbg) _nearInitPosition.push_back(piece->Object()->Position());
}

void RunBG::SetSpeed(float value) {
    for (const auto piece : _bg) piece->speed = value * FAR_SPEED;
    for (const auto piece : _nearbg) piece->speed = value * NEAR_SPEED;
    // At the default speed of 0.8 the course moves 0.8 * 5.65 = 4.52 units a second, the near
    // scenery 0.48.
    _objectPivot->speed = value * COURSE_SPEED;
    _offset = value;
}

void RunBG::Reset() {
    _bg.at(0)->Object()->SetPosition({-FAR_HALF_WIDTH, 0});
    _bg.at(1)->Object()->SetPosition({FAR_HALF_WIDTH, 0});
    for (size_t i = 0; i < _nearbg.size(); ++i) _nearbg[i]->Object()->SetPosition(_nearInitPosition[i]);
}

void RunBG::ShakeGround() {
    const Ref<SceneObject> ground = _ground->Object();
    Tween::Shake(ground, 0.21f, 0.15f, 20, 90).OnComplete(this, [ground] { ground->SetLocalPosition({0, 0}); });
}

}  // namespace Tuvani::Velvetpaw::RunGame
