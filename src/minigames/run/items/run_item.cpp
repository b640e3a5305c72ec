/*
 * Dresses the pooled things of the course, applies what they give when the cat touches them, and
 * returns them to the pool. Init stores kind and index and then calls the virtual Dress, so one
 * object can serve as something else on its next use. Whatever a use switches on, such as free
 * physics or the magnet's pull, is undone in Release.
 */
#include "minigames/run/items/run_item.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "foundation/common/numbers.h"
#include "minigames/frame/game_art.h"
#include "minigames/run/course/run_object_creator.h"
#include "minigames/run/run_game_manager.h"

namespace Tuvani::Velvetpaw::RunGame {
namespace {

// The type index of a big jelly selects from this list, so its order matters.
constexpr std::array<const char*, JELLY_COLOUR_COUNT> JELLY_COLOURS{"blue", "pink", "yellow"};
// The same index is handed to OnSetItem on touch, so this order must agree with the power-ups
// there.
constexpr std::array<const char*, POWER_UP_COUNT> POWER_UP_ANIMATIONS{"big", "magic", "magnet", "speed"};
constexpr float MAGNET_PULL = 7;  // shares of the way, a second
constexpr float ROLLING_DRAG = 2;
constexpr int BOX_JELLIES = 10;
// Not of unit length (about 1.1), so a power of 400 pushes with roughly 439.
constexpr Vec2 SPRAY_DIRECTION{1, 0.45f};

}  // namespace

REGISTER_COMPONENT(RunItem);
REGISTER_COMPONENT(RunItemBox);
REGISTER_COMPONENT(RunItemPlatform);
REGISTER_COMPONENT(RunItemItem);

void RunItem::Describe(Fields& fields) {
    fields("spriteRenderer", _spriteRenderer)("collider2D", _collider2D)("rigidbody2D", _rigidbody2D);
}

// Kind and index must be stored before Dress, which reads them.
void RunItem::Init(RUNOBJECT_TYPE type, int typeIndex) {
    _type = type;
    _typeIndex = typeIndex;
    Object()->SetLocalRotation(0);
    Dress();
}

void RunItem::Dress() {
    const auto game = RunGameManager::instance();
    Picture& picture = _spriteRenderer->picture;
    switch (_type) {
        case RUNOBJECT_TYPE::JELLY_SMALL: picture = GameArt::Themed("jelly"); break;
        case RUNOBJECT_TYPE::JELLY_BIG:
            // An index beyond the colours names a picture without a colour word, which no atlas holds.
            picture = DCommon::IsValidIndex(JELLY_COLOURS, _typeIndex)
                          ? GameArt::Themed(fmt::format("jelly_{}", JELLY_COLOURS[_typeIndex]))
                          : GameArt::FindThemed("jelly_");
            break;
        case RUNOBJECT_TYPE::COIN: picture = GameArt::Named("coin"); break;
        case RUNOBJECT_TYPE::BOX: picture = GameArt::Named(fmt::format("box_jelly_{}", game->Thema())); break;
        default: break;
    }
}

void RunItem::OnCollisionPlayer() {
    GameResultData& result = GameManager::Instance()->GameResultData;
    if (IsJelly(_type)) result.ADDScore();
    if (_type == RUNOBJECT_TYPE::COIN) result.ADDCoin();
    Release();
}

// A jelly sprayed from a box is still a falling body here and would fall again on its next use.
// The body is optional, hence the check. The pull is ended too, or a pooled item would go on
// chasing its target.
void RunItem::Release() {
    if (_rigidbody2D) SetActiveRigid(false);
    _flight.Dispose();
    GameItemObject::Release();
}

// Active means a solid collider on a dynamic body; inactive means a trigger on a kinematic one.
// Stopping also clears speed, spin and tilt, so nothing of the roll remains.
void RunItem::SetActiveRigid(bool active) {
    _collider2D->isTrigger = !active;
    _rigidbody2D->bodyType = active ? BodyType::Dynamic : BodyType::Kinematic;
    _rigidbody2D->angularDrag = ROLLING_DRAG;
    if (active) return;
    _rigidbody2D->velocity = {0, 0};
    _rigidbody2D->angularVelocity = 0;
    Object()->SetLocalRotation(0);
}

// Works only after SetActiveRigid(true), since a kinematic body ignores forces.
void RunItem::SetForce(Vec2 dir, float power) { _rigidbody2D->AddForce(dir * power); }

// A second call replaces the first pull instead of adding to it. Each frame covers a share of what
// is left: at 60 frames a second 7 / 60, about 12 percent. The cap at 1 keeps a frame longer than
// 1/7 second from overshooting.
void RunItem::FollowTarget(Ref<SceneObject> target) {
    _flight.Dispose();
    _flight = Stream::EveryUpdate(this, [this, target] {
        if (!target) return _flight.Dispose();
        const float share = std::min(1.0f, MAGNET_PULL * Time::Delta());
        Object()->SetPosition(Lerp(Object()->Position(), target->Position(), share));
    });
}

// The base method is not called, so the box itself scores nothing; its jellies score when they are
// picked up.
void RunItemBox::OnCollisionPlayer() {
    const auto course = RunGameManager::instance()->RunObjectCreator();
    const Vec2 position = Object()->Position();
    course->PlayEffectOnCourse("run/07_mini_spread_burst", position, "run_2_change_jelly_01");
    for (int i = 0; i < BOX_JELLIES; ++i) {
        const auto jelly = course->InstantiateItem(position, RUNOBJECT_TYPE::JELLY_SMALL, 0)->GetComponent<RunItem>();
        jelly->SetActiveRigid(true);
        jelly->SetForce(SPRAY_DIRECTION, Random::Range(400, 500));
    }
    Release();
}

void RunItemPlatform::Dress() { _spriteRenderer->picture = GameArt::Themed("platform"); }

void RunItemItem::Describe(Fields& fields) {
    RunItem::Describe(fields);
    fields("skeleton", _skeleton);
}

void RunItemItem::Dress() {
    // An index outside the list leaves the skeleton's current animation as it is.
    if (DCommon::IsValidIndex(POWER_UP_ANIMATIONS, _typeIndex)) {
        _skeleton->SetAnimation(0, POWER_UP_ANIMATIONS[_typeIndex], true);
    }
}

void RunItemItem::OnCollisionPlayer() {
    RunGameManager::instance()->OnSetItem(_typeIndex);
    Release();
}

}  // namespace Tuvani::Velvetpaw::RunGame
