/*
 * Shows the menu board as one awaited sequence: fill it, pop it up, leave time to read, shrink it
 * and pause. CShow picks the pictures from the manager's theme and level, so both must be set
 * before it runs.
 */
#include "minigames/food/food_menu_board.h"

#include "engine/render/sprite.h"
#include "minigames/food/food_game_manager.h"
#include "minigames/food/food_looks.h"
#include "minigames/frame/game_art.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr int FEWEST_DISHES = 3;
constexpr float DIM_ALPHA = 0.6f;
constexpr float POP_SECONDS = 0.5f;
constexpr float READING_SECONDS = 1.5f;
constexpr float PAUSE_AFTER = 1;

}  // namespace

REGISTER_COMPONENT(FoodMenuBoard);

void FoodMenuBoard::Describe(Fields& fields) {
    fields("boardTransform", _boardTransform)("dim", _dim)("hat", _hat)("themaMenu", _themaMenu);
}

void FoodMenuBoard::SetMenu() {
    const auto game = FoodGameManager::instance();
    // The menus must be listed in the order of FoodGameThema: fast, candy, bakery.
    const Ref<SceneObject> menu = _themaMenu.at(static_cast<size_t>(game->Thema));
    menu->SetActive(true);
    // The first child is for three dishes, so five dishes show child 5 - 3 = 2. A foodCount below
    // 3 would give a negative index.
    menu->Child(game->DBFoodGameData().foodCount - FEWEST_DISHES)->SetActive(true);
    _hat->picture = GameArt::Named("menu_" + GameArt::ThemaName());
}

Task FoodMenuBoard::CShow() {
    Object()->SetActive(true);
    SetMenu();
    // Not awaited, so the dim darkens while the board grows.
    Tween::Fade(_dim, DIM_ALPHA, POP_SECONDS).From(0);
    for (const char* sound : {"cook_2_menu_open", "cook_2_menu_particle", "narr_kitten_53"}) Extension::Play(sound);
    co_await Tween::Scale(_boardTransform, 1, POP_SECONDS).From(0).SetEase(Ease::OutBack);
    co_await Seconds(READING_SECONDS);

    Tween::Fade(_dim, 0, POP_SECONDS);
    Extension::Play("cook_2_menu_close");
    co_await Tween::Scale(_boardTransform, 0, POP_SECONDS).SetEase(Ease::InBack);
    Object()->SetActive(false);
    co_await Seconds(PAUSE_AFTER);
}

}  // namespace Tuvani::Velvetpaw
