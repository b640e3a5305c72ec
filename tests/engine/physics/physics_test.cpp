/*
 * Checks shape queries, trigger and collision notices, and the motion of bodies. Colliders passed
 * to Heard write their notices into one string, and NotesAfter runs frames and then takes that
 * string, so each check sees only what is new since the last one. Queries answer at once from the
 * current transforms, while notices and motion need frames.
 */
#include "engine/physics/physics.h"

#include "engine/tween/tween.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class PhysicsTest : public EngineTest {
protected:
    /// Notes its triggers as ( and ), and its collisions as [ and ].
    Ref<Collider> Heard(Ref<SceneObject> object) {
        const auto collider = object->GetComponent<Collider>();
        collider->onTriggerEnter.Add(collider, [this] { notes += '('; });
        collider->onTriggerExit.Add(collider, [this] { notes += ')'; });
        collider->onCollisionEnter.Add(collider, [this] { notes += '['; });
        collider->onCollisionExit.Add(collider, [this] { notes += ']'; });
        return collider;
    }

    std::string NotesAfter(int frames = 2) {
        RunFrames(frames);
        // Hands over the notes and leaves the string empty for the next check.
        return std::exchange(notes, {});
    }

    // The top lies at y = -0.5, where a ball of radius 0.5 at the origin just touches it.
    static Ref<SceneObject> Floor() { return Build("{position: [0, -1], components: {BoxCollider: {size: [90, 1]}}}"); }
    static Ref<SceneObject> Ball() { return Build("{components: {CircleCollider: {}, Rigidbody: {}}}"); }

    std::string notes;
};

TEST_F(PhysicsTest, PointTestsAreRightAtOnce) {
    const auto cup = Build(R"(
layer: toys
components: {PolygonCollider: {points: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 2], [3, 2], [3, 0]]}})");
    const auto collider = cup->GetComponent<Collider>();
    cup->SetPosition({10, 0});
    // The cup is mirrored and twice as wide: a local x becomes 10 - 2x, so it covers 4 to 10, and
    // the notch between its walls covers 6 to 8 above y = 1.
    cup->SetLocalScale({-2, 1});
    EXPECT_EQ(collider->Bounds(), (Rect{{4, 0}, {10, 2}}));
    EXPECT_EQ(Physics::OverlapPoint({9, 1.5f}, LayerMask::Of({"toys"})), collider);
    EXPECT_FALSE(Physics::OverlapPoint({9, 1.5f}, LayerMask::Of({"cats"})));
    EXPECT_FALSE(collider->OverlapPoint({7, 1.5f}));
    // This circle's lowest point is 1.2, above the notch's bottom at 1. The next one reaches down
    // to 0.8 and touches.
    EXPECT_TRUE(Physics::OverlapCircleAll({7, 1.7f}, 0.5f).empty());
    EXPECT_EQ(Physics::OverlapCircleAll({7, 1.3f}, 0.5f).size(), 1u);
    EXPECT_NEAR(Physics::Raycast({7, 5}, {0, -1}).distance, 4, 1e-3f);
    // A scale of 0 leaves no area, so not even the cup's own position is inside it.
    cup->SetLocalScale(0);
    EXPECT_FALSE(collider->OverlapPoint({10, 0}));
}

TEST_F(PhysicsTest, TriggersNeedNoBodyAndTellBothSides) {
    const auto sensor = Build("{components: {CircleCollider: {isTrigger: true}}}");
    // The box's nearest corner is at (0.45, 0.45), about 0.64 from the centre of a circle with
    // radius 0.5. At twice the scale the radius is 1 and they overlap.
    const auto toy = Build("{position: [0.95, 0.95], components: {BoxCollider: {}}}");
    Heard(sensor);
    Heard(toy);
    EXPECT_EQ(NotesAfter(), "");  // only their bounds overlap
    sensor->SetLocalScale(2);
    EXPECT_EQ(NotesAfter(), "((");

    // Resizing the box, giving it a body and changing the body's type must not look like leaving
    // and entering again, as the overlap never ends.
    toy->GetComponent<BoxCollider>()->size = {1.5f, 1.5f};
    const auto body = toy->AddComponent<Rigidbody>();
    RunFrames(2);
    body->bodyType = BodyType::Kinematic;
    // Takes away the speed gathered in two frames of falling, which a kinematic body would
    // otherwise keep.
    body->velocity = {};
    EXPECT_EQ(NotesAfter(), "");

    // Both calls happen between two frames, yet each side still hears one exit and one new entry.
    toy->SetActive(false);
    toy->SetActive(true);
    EXPECT_EQ(NotesAfter(), "))((");
    toy->SetX(5);
    EXPECT_EQ(NotesAfter(), "))");
}

TEST_F(PhysicsTest, AnItemPutAwayByOneListenerIsNotTakenByTheNext) {
    Build("{components: {BoxCollider: {isTrigger: true}}}");
    for (int i = 0; i < 2; ++i) {
        const auto mouth = Heard(Build("{components: {CircleCollider: {}}}"));
        mouth->onTriggerEnter.Add(mouth, [](Ref<Collider> other) { other->Object()->SetActive(false); });
    }
    // Both mouths overlap the item from the start, but the first one told puts it away. The second
    // must hear neither an entry nor an exit.
    EXPECT_EQ(NotesAfter(4), "()");
}

TEST_F(PhysicsTest, AForceWaitsForOneStepAndLastsOne) {
    const auto body = Build("{components: {Rigidbody: {mass: 2}, BoxCollider: {size: 9}}}")->GetComponent<Rigidbody>();
    body->AddForce({300, 0});
    EXPECT_EQ(body->velocity.x, 0);
    Time::SetScale(0.5f);
    RunFrames(121);
    // The force of 300 on a mass of 2 for one step of 0.02 seconds gives 3; a second step would
    // make it 6. At half speed, 121 frames are just over one second, which is why the fall has
    // reached GRAVITY.
    EXPECT_NEAR(body->velocity.x, 3, 1e-3f);
    EXPECT_NEAR(body->velocity.y, Physics::GRAVITY, 1e-2f);
}

TEST_F(PhysicsTest, EveryFrameShowsTheSameStride) {
    const auto wheel = Build("{components: {Rigidbody: {bodyType: Kinematic}}}");
    wheel->GetComponent<Rigidbody>()->velocity = {6, 0};
    wheel->GetComponent<Rigidbody>()->angularVelocity = 600;
    RunFrames(3);
    for (int frame = 0; frame < 60; ++frame) {
        const float x = wheel->Position().x;
        const float angle = wheel->Rotation();
        RunFrames();
        // A speed of 6 at 60 frames a second is 0.1 a frame. Physics steps don't fall in time with
        // frames, so the shown position has to be evened out between them.
        ASSERT_NEAR(wheel->Position().x - x, 0.1f, 1e-3f);
        // The wheel turns through more than 360 degrees in this loop, so the check also needs an
        // angle that doesn't wrap round.
        ASSERT_NEAR(wheel->Rotation() - angle, 10, 1e-2f);
    }
}

TEST_F(PhysicsTest, ARunnerStaysLandedOnAScrollingFloorAndLandsAfreshWhenSolidAgain) {
    Tween::MoveX(Floor(), -20, 4);
    const auto runner = Ball();
    const auto collider = Heard(runner);
    Tween::Scale(runner, 1.8f, 0.5f).SetDelay(0.5f);
    // The floor slides and the ball grows during these two seconds, and still only one landing may
    // be heard.
    EXPECT_EQ(NotesAfter(120), "[");
    // The ball's radius has grown to 0.9, and -0.5 + 0.9 puts its centre at 0.4.
    EXPECT_NEAR(Distance(runner->Position(), {0, 0.4f}), 0, 0.03f);

    collider->isTrigger = true;
    EXPECT_EQ(NotesAfter(4), "](");
    collider->isTrigger = false;
    EXPECT_EQ(NotesAfter(), "[)");
    Destroy(runner);
    RunFrames();
    EXPECT_EQ(NotesAfter(), "");
}

TEST_F(PhysicsTest, ABodyFallsThroughLayersThatItIgnores) {
    Floor();
    const auto ball = Ball();
    // The floor isn't on that layer, so the ball drops through it.
    ball->GetComponent<Rigidbody>()->collidesWith = LayerMask::Of({"walls"});
    RunSeconds(1);
    EXPECT_LT(ball->Position().y, -4);
    ball->GetComponent<Rigidbody>()->bodyType = BodyType::Kinematic;
    ball->GetComponent<Rigidbody>()->velocity = {};
    ball->SetPosition({1, 2});
    RunFrames(3);
    // No leftover speed or smoothing may shift a body that was just placed.
    EXPECT_EQ(ball->Position(), Vec2(1, 2));
}

TEST_F(PhysicsTest, BallsStayInAGlobeThatPopsUpTravelsAndIsShaken) {
    const auto globe = Build(R"(
scale: 0
components: {EdgeCollider: {radius: 1.2}}
children:
  - {name: Ball, each: 12, columns: 4, position: [-0.6, 0.4], step: [0.4, -0.4],
     components: {CircleCollider: {radius: 0.2, bounciness: 0.3}, Rigidbody: {}}})");
    // OutBack overshoots, so the globe is briefly larger than its final size before it settles.
    Tween::Scale(globe, 1, 0.5f).SetDelay(0.5f).SetEase(Ease::OutBack);
    Tween::Move(globe, {30, 5}, 0.5f).SetDelay(2);
    for (int shake = 0; shake < 60; ++shake) {
        RunSeconds(0.25f);
        for (const auto ball : globe->Children()) {
            // A ball of radius 0.2 touching the rim of 1.2 has its centre at 1.0, which leaves 0.1
            // of slack. Local positions keep the check independent of where the globe is and how
            // large.
            ASSERT_LT(Length(ball->LocalPosition()), 1.1f);
            ball->GetComponent<Rigidbody>()->AddForce({Random::Range(-300.0f, 300.0f), 200});
        }
    }
}

}  // namespace
