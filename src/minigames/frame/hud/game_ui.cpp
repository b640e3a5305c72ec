/*
 * Passes calls on to the hearts and the gauge, and keeps a text in step with the result's score.
 * The derived Inits run GameUI::Init first and then prepare their own kind of gauge.
 */
#include "minigames/frame/hud/game_ui.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/frame/game_manager.h"
#include "minigames/frame/hud/game_heart.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(GameUI);

void GameUI::Describe(Fields& fields) {
    fields("gameHeart", _gameHeart)("gauge", _gauge)("infoRect", _infoRect);
    fields("scoreIcon", _scoreIcon)("scoreText", _scoreText);
}

void GameUI::Init() {
    Object()->SetActive(true);
    _infoRect->SetActive(false);
    _gameHeart->Init();
}

void GameUI::Release() { _gauge->Release(); }

void GameUI::OnHit() { _gameHeart->OnHit(); }

void GameUI::OnFill() { _gameHeart->OnFill(); }

void GameUI::SetupScore(Picture sprite) {
    // The plate is the icon's parent, so the parent is what gets shown.
    _scoreIcon->Object()->Parent()->SetActive(true);
    _scoreIcon->picture = sprite;
    _scoreIcon->SetNativeSize();
}

// GameCourseUI::Init comes here at every restart; dropping the old watch leaves just one writing
// the text.
void GameUI::SetupGameObservable() {
    DisposeScoreObservable();
    _disposable = Stream::Watch(
        this, [] { return GameManager::Instance()->GameResultData.score1; },
        [this](int score) { _scoreText->text = std::to_string(score); });
}

void GameStarUI::Init() {
    GameUI::Init();
    Gauge()->Init(Goal());
    Gauge()->SetIconSprite(GaugeIcon());
}

void GameCourseUI::Init() {
    GameUI::Init();
    Gauge()->Init();
    // The sprite is read once, so the result needs its ScoreSprite before this Init.
    SetupScore(GameManager::Instance()->GameResultData.ScoreSprite);
    SetupGameObservable();
}

}  // namespace Tuvani::Velvetpaw
