/*
 * Turns an object by rotating it about z, or by scaling it to imitate a turn about x or y; Rotate
 * does the latter every frame.
 */
#include "foundation/behaviours/rotate.h"

namespace Zelva {
namespace {

constexpr float DEGREES_A_SECOND = 100;

}  // namespace

REGISTER_COMPONENT(Rotate);

void TurnAbout(Ref<SceneObject> object, MoveAxisState axis, float degrees, Vec2 restScale) {
    if (axis == MoveAxisState::Z) return object->SetLocalRotation(degrees);
    // At 60 degrees the side is half as long; at 180 the factor is -1, which shows the object
    // mirrored.
    const float seen = std::cos(Radians(degrees));
    object->SetLocalScale(restScale * (axis == MoveAxisState::X ? Vec2(1, seen) : Vec2(seen, 1)));
}

void Rotate::Update() {
    angle += DEGREES_A_SECOND * Time::Delta();
    TurnAbout(Object(), MoveAxisState::Y, angle, _restScale);
}

}  // namespace Zelva
