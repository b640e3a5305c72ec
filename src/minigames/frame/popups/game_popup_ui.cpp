/*
 * Fills the popups that close a mini game, working from two shared sources: the chosen cat and
 * game in GameScene::GameInfoData, and the score, coins and sprite in GameManager's result. Both
 * must hold the finished play before SetupCat or ShowScore runs. Each Describe calls its base
 * first, so the fields bind down the class chain.
 */
#include "minigames/frame/popups/game_popup_ui.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/common/skeletons.h"
#include "foundation/pool/object_pool_extensions.h"
#include "minigames/frame/game_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

/// How a game's score sprite sits on its card.
struct ScorePlacing {
    GAME_TYPE game;
    float failedScale;
    float wonScale;
    float y;
};

// Looked up by game. A won jump, for example, shows its sprite at scale 0.9 and height 70, a
// failed one at scale 1 and the same height.
constexpr ScorePlacing SCORE_PLACINGS[] = {
    {GAME_TYPE::run, 1, 1, 60},        {GAME_TYPE::jump, 1, 0.9f, 70},
    {GAME_TYPE::food, 0.6f, 0.6f, 70}, {GAME_TYPE::trampoline, 0.8f, 0.8f, 70},
    {GAME_TYPE::rhythm, 1, 1, 70},     {GAME_TYPE::motion, 1, 1, 70},
};

}  // namespace

void GamePopupUI::Describe(Fields& fields) {
    PopupUIBase::Describe(fields);
    fields("catSkeleton", _catSkeleton);
}

void GamePopupUI::SetupCat(std::string_view animation) {
    DCommon::SetSkin(_catSkeleton, ToString(GameScene::GameInfoData().PlayCatType));
    _catSkeleton->SetAnimation(0, animation, true);
}

void GamePopupUI::Close(const std::string& soundKey, Action oncompleted) {
    // Recycle comes last, so the callback still runs while the popup is out of the pool.
    Hide(soundKey, {this, [this, oncompleted] {
                        oncompleted();
                        Recycle(Object());
                    }});
}

void GameScorePopupUI::Describe(Fields& fields) {
    GamePopupUI::Describe(fields);
    fields("itemImage", _itemImage)("itemText", _itemText)("goldText", _goldText);
}

void GameScorePopupUI::ShowScore(Outcome outcome) {
    const GameResultData& result = GameManager::Instance()->GameResultData;
    _itemText->text = std::to_string(result.score1);
    _goldText->text = std::to_string(result.coin);
    _itemImage->picture = result.ScoreSprite;
    // Has to follow the new picture, because the size is taken from it. The scale below then works
    // on that size.
    _itemImage->SetNativeSize();

    const auto placing = std::ranges::find(SCORE_PLACINGS, GameScene::GameInfoData().GameType, &ScorePlacing::game);
    // A game without a row keeps the sprite's present scale and position.
    if (placing == std::end(SCORE_PLACINGS)) return;
    _itemImage->Object()->SetLocalScale(outcome == Outcome::Won ? placing->wonScale : placing->failedScale);
    _itemImage->GetRectTransform()->SetAnchoredPosition({0, placing->y});
}

}  // namespace Tuvani::Velvetpaw
