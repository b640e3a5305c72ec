/*
 * Runs one obstacle template in two sizes and several looks. Dress sets collision box and look for
 * each use, and from then on the obstacle can end by being knocked away, by exploding into jellies
 * or by scrolling out. Running into it only marks it as hit and leaves it standing.
 */
#include "minigames/run/items/run_item_obstacle.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "foundation/common/skeletons.h"
#include "minigames/frame/game_art.h"
#include "minigames/run/course/run_object_creator.h"
#include "minigames/run/run_game_manager.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw::RunGame {
namespace {

// Offset and size shape the collision box; jellies is how many points Explosion uses.
struct Build {
    Vec2 offset;
    Vec2 size;
    int jellies;
};
// The box reaches from 0.737 - 0.735 = 0.002 up to 1.472, so it stands almost exactly on the
// object's origin.
constexpr Build BIG{{0, 0.737f}, {0.87f, 1.47f}, 6};
constexpr Build SMALL{{0, 0.5f}, {0.7f, 0.9f}, 4};
constexpr int STILL_LOOK = 0;
constexpr int BIG_LOOK = 2;
constexpr Vec2 KNOCKED_TO{15, 0};

}  // namespace

REGISTER_COMPONENT(RunItemObstacle);

void RunItemObstacle::Describe(Fields& fields) {
    RunItem::Describe(fields);
    fields("skeleton", _skeleton)("jellyPoints", _jellyPoints);
}

void RunItemObstacle::Dress() {
    _hit = false;
    const Build& build = IsBig() ? BIG : SMALL;
    const auto box = _collider2D->GetComponent<BoxCollider>();
    box->offset = build.offset;
    box->size = build.size;

    const auto game = RunGameManager::instance();
    // A big obstacle ignores its type index.
    const int look = IsBig() ? BIG_LOOK : _typeIndex;
    // Both parts are switched explicitly, because the previous use may have shown the other one.
    _spriteRenderer->Object()->SetActive(look == STILL_LOOK);
    _skeleton->Object()->SetActive(look != STILL_LOOK);
    if (look == STILL_LOOK) {
        _spriteRenderer->picture = GameArt::Themed("obstacle_0");
        return;
    }
    DCommon::ChangeSkeletonDataAsset(_skeleton,
                                     fmt::format("Spine/RunGame/run_{}_obstacle_{}_SkeletonData", game->Thema(), look));
    _skeleton->SetAnimation(0, "idle", true);
}

void RunItemObstacle::Release() {
    // Without this, the tween would go on moving a pooled obstacle and release it again on
    // completion.
    _knock.Kill();
    RunItem::Release();
}

void RunItemObstacle::OnCollisionPlayer() {
    // The exchange runs first, so a still obstacle is marked as hit too, though it has no pain to
    // play.
    if (std::exchange(_hit, true) || !_skeleton->Object()->IsActive()) return;
    _skeleton->SetAnimation(0, "pain", false);
    _skeleton->AddAnimation(0, "idle", true);
}

void RunItemObstacle::OnHit() {
    // An obstacle that has already been run into stays put, and a running knock is not restarted.
    if (_hit || _knock) return;
    Extension::Play("run_2_villain_knock");
    _knock = Sequence::Create(this)
                 .Append(Tween::Jump(Object(), KNOCKED_TO, 2, 2, 1))
                 .Join(Tween::Spin(Object(), 360, 0.75f))
                 .OnComplete(this, [this] { Release(); });
}

void RunItemObstacle::Explosion() {
    Extension::Play("run_2_change_jelly_02");
    const auto course = RunGameManager::instance()->RunObjectCreator();
    // A small obstacle uses the first four points, so their order matters.
    for (const auto point : _jellyPoints | std::views::take((IsBig() ? BIG : SMALL).jellies)) {
        course->InstantiateItem(point->Position(), RUNOBJECT_TYPE::JELLY_SMALL, 0);
    }
    course->PlayEffectOnCourse("run/06_mini_spread_burst", Object()->Position() + Vec2(0, 0.5f));
    Release();
}

}  // namespace Tuvani::Velvetpaw::RunGame
