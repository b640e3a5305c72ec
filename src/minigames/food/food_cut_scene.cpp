/*
 * Plays the opening scene in front of the truck. ICutScene dresses the set in the theme, starts
 * the animations, music and timed sounds together, and then waits for most of the cook's
 * animation. The customers come from the queue that the game will use, so that queue has to be
 * filled before the scene starts.
 */
#include "minigames/food/food_cut_scene.h"

#include "engine/render/sprite.h"
#include "minigames/food/food_customer_creator.h"
#include "minigames/food/food_game_manager.h"
#include "minigames/food/food_looks.h"
#include "minigames/frame/game_art.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

/// A sound, and the second at which it comes.
constexpr std::pair<const char*, float> CUES[] = {
    {"narr_kitten_51", 1},
    {"cook_1_shutter", 1},
    {"cook_1_cat_hello_01", 2},
    {"cook_1_cat_hello_02", 2},
};
constexpr float FADE_LEAD = 1.5f;  // the screen turns white while the cook still waves

}  // namespace

REGISTER_COMPONENT(FoodCutScene);

void FoodCutScene::Describe(Fields& fields) {
    fields("playerCat", _playerCat)("customerCats", _customerCats)("menu", _menu);
    fields("truck", _truck)("truckback", _truckback)("truckshutter", _truckshutter);
}

Task FoodCutScene::ICutScene() {
    _truck->picture = GameArt::Themed("cutscene_truck_front");
    _truckback->picture = GameArt::Themed("cutscene_truck_back");
    _menu->picture = GameArt::Themed("cutscene_menu");
    DCommon::SetSkin(_truckshutter, GameArt::ThemaName());
    FoodLooks::DressCook(_playerCat);
    ShowCustomers();

    const float seconds = _playerCat->SetAnimation(0, "game03_food/chef", true).Duration();
    _truckshutter->SetAnimation(0, "cutscene", false);
    Extension::Play("bgm_cook");
    // The times all count from here, not from one another, so sounds with the same second play
    // together.
    for (const auto& [key, at] : CUES) Tween::DelayedCall(this, at, [key] { Extension::Play(key); });
    // If the cook's animation lasts 4 s, the scene hands over after 2.5 s.
    co_await Seconds(seconds - FADE_LEAD);
}

void FoodCutScene::ShowCustomers() {
    const std::deque<int>& queue = FoodGameManager::instance()->FoodCustomerCreator()->CustomerQueue();
    for (size_t i = 0; i < _customerCats.size(); ++i) {
        // Only reads the queue and takes nothing from it, so the same cats come first in the game.
        // It throws if the scene has more cats than the queue.
        FoodLooks::SetCatType(_customerCats[i], queue.at(i));
        _customerCats[i]->SetAnimation(0, "game03_food/customer", true);
    }
}

}  // namespace Tuvani::Velvetpaw
