/*
 * Turns steps such as scrolling, picking up a cat or calling one from the list into touches, with
 * points worked out from the running scene. PickUpCat leaves the finger down, CarryTo moves it,
 * and CarryCat joins the two and lets go; the order matters, as CarryTo presses nothing itself.
 * The camera moves under the finger, so points in the world are turned into screen points again
 * and again.
 */
#include "journeys/world_steps.h"

#include "data/game_data.h"
#include "data/saved/user_data.h"
#include "data/user_control.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "foundation/input/user_input.h"
#include "hud/popups/cat_list_popup_ui.h"
#include "toys/toy_interaction.h"
#include "toys/toy_item.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_play_controller.h"

namespace world_steps {
namespace {

using namespace Tuvani::Velvetpaw;
using drive::Driver;
using drive::WorldToScreen;

constexpr float NEAR_ENOUGH = 0.1f;
constexpr float LONGEST_STROKE = 8;
constexpr float WELL_IN_VIEW = 4;
constexpr float CLEAR_OF_EDGES = 3;  // a cat held this near the middle does not scroll the view
constexpr float FRONT_OF_FLOOR = -3.3f;
constexpr int MOST_TRIES = 20;

/// The camera's boundary, for one, lies under every point and takes none.
bool TakesTouches(Ref<Collider> collider) {
    return collider->GetComponent<CatModel>() || collider->GetComponent<UserInput>();
}

/// A height at which a stroke from that x meets no cat, toy, decoration or button.
std::optional<float> FreeHeightAt(float x) {
    // Searches upwards from the floor in quarter steps, and takes the first height that is free of
    // both UI and touchable colliders.
    for (float y = -3.5f; y < 3.5f; y += 0.25f) {
        const bool underUI = static_cast<bool>(EventSystem::Raycast(Camera::Main()->WorldToScreenPoint({x, y})));
        if (!underUI && std::ranges::none_of(Physics::OverlapPointAll({x, y}), TakesTouches)) return y;
    }
    return std::nullopt;
}

void Stroke(Driver& game, float distance) {
    // The stroke is centred on the view and runs against the scrolling: with the camera at 0 and a
    // distance of 4, the finger goes from x = 2 to x = -2.
    const float from = CameraX() + distance / 2;
    // A cat may fill the only gap, below the showcase, which would take the stroke for a tap.
    for (int i = 0; i < MOST_TRIES && !FreeHeightAt(from); ++i) game.WaitSeconds(1);
    // If no gap has opened after all the tries, the stroke is made at height 0 all the same.
    const float y = FreeHeightAt(from).value_or(0);
    const Vec2 end = WorldToScreen({from - distance, y});
    game.Down(WorldToScreen({from, y}));
    game.Slide(end, 0.25);
    game.WaitSeconds(0.9);  // until the view has caught up, so that it does not glide on
    game.Up();
    game.WaitFrames(2);
}

}  // namespace

void OpenHouse(Driver& game, const SavedState& state) {
    // Stored before the launch, so that the game starts with this state.
    state.StoreIn(game);
    game.Launch(GameData::ContentSelectInsideScene);
    WaitForHouse(game);
}

void OpenGarden(Driver& game, const SavedState& state) {
    state.StoreIn(game);
    game.Launch(GameData::ContentSelectOutsideScene);
    WaitForGarden(game);
}

void WaitForHouse(Driver& game) {
    game.WaitFrames(2);
    game.WaitForScene(GameData::ContentSelectInsideScene);
}

void WaitForGarden(Driver& game) {
    game.WaitFrames(2);
    game.WaitForScene(GameData::ContentSelectOutsideScene);
}

float CameraX() { return Camera::Main()->Object()->Position().x; }

void ScrollTo(Driver& game, float x) {
    while (std::abs(x - CameraX()) > NEAR_ENOUGH) {
        const float before = std::abs(x - CameraX());
        // A long way is cut into strokes: 20 units take about 8, 8 and 4.
        Stroke(game, std::clamp(x - CameraX(), -LONGEST_STROKE, LONGEST_STROKE));
        // A stroke that brought the view hardly any closer means that it has reached its edge.
        // Without this the loop would never end for an x out of reach.
        if (before - std::abs(x - CameraX()) < NEAR_ENOUGH) return;
    }
}

void BringIntoView(Driver& game, const drive::Selector& selector) {
    const float x = game.Find(selector).world.x;
    if (std::abs(x - CameraX()) > WELL_IN_VIEW) ScrollTo(game, x);
}

drive::Selector Cat(CAT_TYPE type) {
    return drive::With("CatModel").Where(ToString(type), [type](const SceneObject& object) {
        const auto cat = object.GetComponent<CatModel>();
        // The data is checked first, so a cat that has none yet is passed over.
        return cat->catData && cat->Type() == type;
    });
}

drive::Selector Toy(TOY_TYPE type) {
    return drive::With("ToyItem").Where(
        ToString(type), [type](const SceneObject& object) { return object.GetComponent<ToyItem>()->mapToy == type; });
}

drive::Selector BalloonFor(const std::string& wish) {
    return drive::With("CatBalloonUI").Where("wishing for " + wish, [wish](const SceneObject& balloon) {
        return std::ranges::any_of(balloon.GetComponentsInChildren<Image>(), [&](const auto& image) {
            return image->picture.Name().find(wish) != std::string::npos;
        });
    });
}

void TapWish(Driver& game, const std::string& wish) {
    game.WaitFor(BalloonFor(wish));
    game.WaitSeconds(0.6);
    game.Tap(BalloonFor(wish));
}

void ChooseFromCatList(Driver& game, CAT_TYPE type) {
    game.TapWhenShown("CatButton");
    game.WaitFor(drive::With("CatListPopupUI"));
    const auto list = game.Get<CatListPopupUI>();
    game.WaitUntil("the cat list takes taps", [&] { return list->IsReady(); });
    game.TapWhenShown(list->GetCatListPopupUIItem(type)->Object());
    game.WaitUntilGone(drive::With("CatListPopupUI"));
    game.WaitSeconds(1);
}

// Another cat may stand in front and be picked up instead; it is then put down in front of all toys.
void PickUpCat(Driver& game, CAT_TYPE type) {
    const auto cat = game.Get<CatModel>(Cat(type));
    for (int i = 0; i < MOST_TRIES; ++i) {
        BringIntoView(game, Cat(type));
        if (game.Sees(Cat(type))) {
            const Vec2 point = game.PointOf(Cat(type));
            game.Down(point);
            // The direction changes with each try, so a cat that is blocked on one side gets a
            // chance on the other.
            game.Slide(point + Vec2(i % 2 ? -90 : 90, -60), 0.15);
            // The only way out with success: the wanted cat is held, and the finger stays down for
            // the caller.
            if (cat->IsGrown() && cat->CatModelPlayController()->CAT_STATUS == CAT_STATUS::oncatch) return;
            game.Slide(WorldToScreen({CameraX() + (i % 2 ? -2.5f : 2.5f), FRONT_OF_FLOOR}), 0.2);
            game.Up();
        }
        game.WaitSeconds(1);
    }
    game.Fail(fmt::format("could not pick up {}", type));
}

void CarryTo(Driver& game, Vec2 world) {
    // With the sign of the direction, one comparison serves both sides: for a target at -10 and
    // the camera at 0, (-10 - 0) * -1 = 10 is still more than 3.
    const float side = std::copysign(1.0f, world.x - CameraX());
    if (std::abs(world.x - CameraX()) > CLEAR_OF_EDGES) {
        // Held near the edge of the view, the cat makes it scroll.
        game.Slide(WorldToScreen({CameraX() + side * (Camera::Main()->WorldRect().Width() / 2 - 0.3f), 0}), 0.2);
        // The last position starts one unit off, so the first comparison cannot end the loop.
        // After that, a view that has stood still for two frames is at its edge.
        for (float last = CameraX() - side; (world.x - CameraX()) * side > CLEAR_OF_EDGES;) {
            if (std::abs(CameraX() - std::exchange(last, CameraX())) < 0.01f) break;
            game.WaitFrames(2);
        }
    }
    // The view glides on for a while, so the finger keeps correcting.
    for (int i = 0; i < 6; ++i) game.Slide(WorldToScreen(world), 0.2);
}

void CarryCat(Driver& game, CAT_TYPE type, Vec2 world) {
    PickUpCat(game, type);
    CarryTo(game, world);
    game.Up();
}

Vec2 FreeSeat(Driver& game, TOY_TYPE toy) {
    const auto seats = game.Get<ToyItem>(Toy(toy))->GetInteractionEmpty();
    if (!seats) game.Fail(fmt::format("{} has no free seat", toy));
    return seats->Object()->GetComponentInChildren<Collider>()->Bounds().Center();
}

// The seat is chosen before the cat is picked up, from the seats that are free at that time.
void CarryCat(Driver& game, CAT_TYPE type, TOY_TYPE toy) { CarryCat(game, type, FreeSeat(game, toy)); }

int Coins() { return UserControl::UserData().protocalData.gold(); }

}  // namespace world_steps
