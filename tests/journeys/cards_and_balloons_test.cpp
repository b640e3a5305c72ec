/*
 * Checks that the recipe card, a wish balloon and an egg's timer stay inside the view while their
 * owner is close to its side. Each test opens the whole house, goes through three window shapes
 * and both sides, and lets PutNearSide scroll the owner there. IsInView then compares the union of
 * all that the panel draws with the camera's rectangle, both in world units.
 */
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "journeys/journey.h"
#include "journeys/world_steps.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_play_controller.h"
#include "world/cats/cat_object.h"

using namespace Tuvani::Velvetpaw;
using namespace world_steps;

namespace {

struct Shape {
    const char* name;
    int width;
    int height;
};
// The ratios run from 1.33 to 2.17, so the half width that PutNearSide works with differs from
// shape to shape.
constexpr Shape SHAPES[] = {{"16x9", 1280, 720}, {"4x3", 1024, 768}, {"13x6", 1560, 720}};

Rect View() { return Camera::Main()->WorldRect(); }

/// What it draws, in the world.
Rect Drawn(Ref<SceneObject> item) {
    // Starts without a value, so the first graphic sets the rectangle. Starting from a zero
    // rectangle would stretch the union to the world's origin.
    std::optional<Rect> drawn;
    for (const auto& graphic : item->GetComponentsInChildren<Graphic>()) {
        const Rect rect = graphic->GetRectTransform()->WorldRect();
        drawn = drawn ? drawn->Union(rect) : rect;
    }
    // Throws if there is no graphic at all, so a panel that draws nothing cannot pass as being in
    // view.
    return drawn.value();
}

testing::AssertionResult IsInView(Ref<SceneObject> item) {
    const Rect drawn = Drawn(item), view = View();
    // Allows for rounding when a panel is pushed exactly up to the edge.
    constexpr float SLACK = 0.01f;
    if (drawn.min.x >= view.min.x - SLACK && drawn.max.x <= view.max.x + SLACK && drawn.min.y >= view.min.y - SLACK &&
        drawn.max.y <= view.max.y + SLACK)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it spans " << drawn.min.x << " to " << drawn.max.x << " across and "
                                       << drawn.min.y << " to " << drawn.max.y << " up, in a view from " << view.min.x
                                       << " to " << view.max.x << " and " << view.min.y << " to " << view.max.y;
}

}  // namespace

class CardsAndBalloons : public Journey {
protected:
    /// Scrolls until the point is that far inside the view's left or right side.
    void PutNearSide(float x, float side, float inside) {
        // With a half width of 8 and inside 0.8, the right side (1) puts the camera at x - 7.2, so
        // the point is 7.2 right of the middle. The left side (-1) gives x + 7.2.
        ScrollTo(*this, x - side * (View().Size().x / 2 - inside));
        WaitSeconds(1);
    }
};

TEST_F(CardsAndBalloons, TheRecipeCardStaysOnScreenOverItsMachine) {
    OpenHouse(*this, SavedState::AfterTutorial().Area(0, WHOLE_HOUSE_AREA));
    const float machine = Find(Toy(TOY_TYPE::combine)).world.x;
    const Ref<SceneObject> card = Find(With("CombineUI")).object;
    for (const Shape& shape : SHAPES) {
        Resize(shape.width, shape.height);
        // The new size needs a few frames to reach the camera and the layout, and PutNearSide
        // measures the view right after this.
        WaitFrames(3);
        for (const float side : {-1.f, 1.f}) {
            SCOPED_TRACE(fmt::format("{}, on the {}", shape.name, side < 0 ? "left" : "right"));
            PutNearSide(machine, side, 0.8f);
            EXPECT_TRUE(IsInView(card));
            // Being in view is not enough: the card must also still reach over the machine on both
            // sides of its middle.
            EXPECT_LT(Drawn(card).min.x, machine);
            EXPECT_GT(Drawn(card).max.x, machine);
            Shot(fmt::format("{}-{}", side < 0 ? "left" : "right", shape.name));
        }
    }
}

TEST_F(CardsAndBalloons, AWishBalloonStaysOnScreenOverItsCat) {
    OpenHouse(*this, SavedState::AfterTutorial().Area(0, WHOLE_HOUSE_AREA));
    CarryCat(*this, CAT_TYPE::orange, Vec2(0, -2));
    const auto cat = Get<CatModelPlayController>(Cat(CAT_TYPE::orange));
    for (const Shape& shape : SHAPES) {
        Resize(shape.width, shape.height);
        WaitFrames(3);
        for (const float side : {-1.f, 1.f}) {
            SCOPED_TRACE(fmt::format("{}, on the {}", shape.name, side < 0 ? "left" : "right"));
            // Looked up anew in each round because the cat may have walked. The machine and the
            // egg in the other tests stay put and are read once.
            PutNearSide(Find(Cat(CAT_TYPE::orange)).world.x, side, 0.3f);
            cat->HideBallon();  // one that it has come up with itself
            cat->ShowBallon(TOY_TYPE::jelly);
            WaitSeconds(0.6);
            const Vec2 head = cat->CatModel->CatObject->BalloonPivot->Position();
            // If the cat has walked out of view, its balloon cannot be both over it and in view,
            // so the test stops here.
            ASSERT_TRUE(View().Contains(head));
            const auto balloons = FindAll(BalloonFor("jelly"));
            // Another cat may wish for jelly at the same time, so the balloon nearest to this
            // cat's head is taken.
            const auto balloon = std::ranges::min(
                balloons, {}, [&](const auto& found) { return Distance(found.object->Position(), head); });
            EXPECT_TRUE(IsInView(balloon.object));
            Shot(fmt::format("{}-{}", side < 0 ? "left" : "right", shape.name));
        }
    }
}

TEST_F(CardsAndBalloons, AnEggsTimerStaysOnScreenOverItsEgg) {
    OpenHouse(*this,
              SavedState::AfterTutorial().Area(0, WHOLE_HOUSE_AREA).Egg(CAT_TYPE::rainbow, std::chrono::seconds(0)));
    const Ref<SceneObject> timer = Find(With("UIInputCatEggSlider")).object;
    // The timer is looked up once and kept through all shapes, so it must stay the same object
    // while the window changes.
    const float egg = Find(Cat(CAT_TYPE::rainbow)).world.x;
    for (const Shape& shape : SHAPES) {
        Resize(shape.width, shape.height);
        WaitFrames(3);
        for (const float side : {-1.f, 1.f}) {
            SCOPED_TRACE(fmt::format("{}, on the {}", shape.name, side < 0 ? "left" : "right"));
            PutNearSide(egg, side, 0.3f);
            EXPECT_TRUE(IsInView(timer));
            Shot(fmt::format("{}-{}", side < 0 ? "left" : "right", shape.name));
        }
    }
}
