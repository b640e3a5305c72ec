/*
 * Leads the child through one serving. Play brings a single customer to the counter, leaves only
 * the ordered dish tappable, points at it until the game status becomes NONE, and then waits for
 * the serving to end before it enables all the dishes. The manager's item creator must have laid
 * the dishes beforehand, since Play looks the ordered one up by its index.
 */
#include "minigames/food/food_tutorial.h"

#include "engine/render/sprite.h"
#include "foundation/common/tween_presets.h"
#include "minigames/food/food_customer.h"
#include "minigames/food/food_customer_creator.h"
#include "minigames/food/food_game_manager.h"
#include "minigames/food/food_item_creator.h"
#include "minigames/frame/game_dim.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float STEP_INTERVAL = 0.5f;
constexpr float DIM_ALPHA = 0.6f;
constexpr float HINT_SCALE = 1.2f;
constexpr float HINT_INTERVAL = 4;
const Vec2 HAND_OFFSET{0.2f, 0.5f};
constexpr float SERVING_SECONDS = 7;  // until the customer has eaten, paid and gone

}  // namespace

REGISTER_COMPONENT(FoodTutorial);

void FoodTutorial::Describe(Fields& fields) {
    fields("tutorialDim", _tutorialDim)("handsGuideTouch", _handsGuideTouch);
}

Task FoodTutorial::Play() {
    const auto game = FoodGameManager::instance();
    const Ref<FoodCustomerCreator> line = game->FoodCustomerCreator();
    Extension::Play("narr_kitten_54");
    line->Init();
    line->CreateCustomer();
    const Ref<FoodCustomer> customer = line->CustomerList().front();
    co_await WalkToCounter(customer);

    const std::vector<Ref<FoodItem>> dishes = game->FoodItemCreator()->FooditemList();
    const Ref<FoodItem> ordered = dishes.at(customer->FoodOrderList().front());
    // The child can't tap a wrong dish, as the others take no input. They stay off through the
    // serving wait as well.
    for (const auto& dish : dishes) dish->OnActiveButton(dish == ordered);
    GameDim::FadeIn(_tutorialDim, DIM_ALPHA);
    customer->TutorialOn();
    co_await PointAt(ordered->Object());

    customer->TutorialOff();
    GameDim::FadeOut(_tutorialDim);
    co_await Seconds(SERVING_SECONDS);
    for (const auto& dish : dishes) dish->OnActiveButton(true);
}

Task FoodTutorial::WalkToCounter(Ref<FoodCustomer> customer) {
    customer->MoveNextPoint();
    // Index 0 is the front of the line. The customer is told to move once at the start and then
    // every half second until it has that index.
    while (customer->PointIndex() > 0) {
        co_await Seconds(STEP_INTERVAL);
        customer->MoveNextPoint();
    }
    // Having the front index isn't enough: the dish may be pointed out only once the order is
    // there.
    co_await Until([customer] { return customer->IsOrder(); });
}

Task FoodTutorial::PointAt(Ref<SceneObject> dish) {
    // Remembered because the dish moves under the dim, where it is drawn over the dark sheet, and
    // must go back afterwards.
    const Ref<SceneObject> platter = dish->Parent();
    dish->SetParent(_tutorialDim->Object());
    const Sequence hint = DCommon::Tween_TouchGuide_Wait_Scale(dish, {}, {}, HINT_SCALE, HINT_INTERVAL);
    _handsGuideTouch->SetPosition(dish->Position() + HAND_OFFSET);
    _handsGuideTouch->SetActive(true);
    co_await Until([] { return FoodGameManager::instance()->GAMESTATUS() == GAME_STATUS::NONE; });

    _handsGuideTouch->SetActive(false);
    // Otherwise the hint could go on scaling the dish after it is back on its platter.
    hint.Kill();
    dish->SetParent(platter);
}

}  // namespace Tuvani::Velvetpaw
