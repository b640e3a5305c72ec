/*
 * Builds atlas and picture names from the game and theme names in GameInfoData, so both must be
 * set before a picture is asked for. The themed forms add the theme and pass through the same
 * pattern.
 */
#include "minigames/frame/game_art.h"

#include <cctype>

#include "foundation/effects/d_resource_control.h"
#include "minigames/frame/game_scene.h"

namespace Tuvani::Velvetpaw::GameArt {
namespace {

const std::string& GameName() { return GameScene::GameInfoData().GameName; }

std::string GameTitle() {
    std::string title = GameName();
    // Capitalises the first letter, so "food" gives "gameFoodAtlas". An empty name makes at()
    // throw.
    title.at(0) = static_cast<char>(std::toupper(title.at(0)));
    return title;
}

SpriteAtlas GameAtlas() { return DResourceControl::GetAtlas(fmt::format("game{}Atlas", GameTitle())); }

}  // namespace

const std::string& ThemaName() { return GameScene::GameInfoData().GameThema; }

Picture Named(std::string_view name) { return GameAtlas().GetSprite(fmt::format("{}_{}", GameName(), name)); }

// With game "food" and theme "candy", the part "food_2" becomes "food_candy_food_2".
Picture Themed(std::string_view part) { return Named(fmt::format("{}_{}", ThemaName(), part)); }

Picture FindThemed(std::string_view part) {
    return GameAtlas().FindSprite(fmt::format("{}_{}_{}", GameName(), ThemaName(), part));
}

Picture ThemedImage(std::string_view part) {
    return Picture::Load(fmt::format("Image/Game/{}/{}_{}_{}", GameTitle(), GameName(), ThemaName(), part));
}

Picture Common(std::string_view name) { return DResourceControl::GetAtlas("gameCommonAtlas").GetSprite(name); }

Picture GiftBox(int giftBoxIndex) { return Common(fmt::format("box_{}", giftBoxIndex)); }

}  // namespace Tuvani::Velvetpaw::GameArt
