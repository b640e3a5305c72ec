/*
 * Plays the win as a chain in which each step starts the next: Init shows the popup, then come the
 * stars, then the coins if there are any, and last the load of the reward scene. The coins are
 * added to the player's gold once, in Init, so the flights that follow are only for show. The
 * steps are timed against each other through the constants, so a change to one delay has to be
 * checked against the others.
 */
#include "data/game_data.h"
#include "data/user_control.h"
#include "foundation/common/tween_presets.h"
#include "hud/coins/coin_box_ui.h"
#include "minigames/frame/game_manager.h"
#include "minigames/frame/popups/game_popup_ui.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float STAR_SECONDS = 0.35f;
constexpr float SIDE_STAR_SCALE = 0.89f;
constexpr float LEAVE_DELAY = 3;
constexpr float COIN_BOX_Y = 80;
constexpr float SCATTER_HEIGHT = 100;  // pixels
constexpr float COLLECT_DELAY = 1;
constexpr float COLLECT_HEIGHT = 0.5f;
constexpr float COLLECTED_SCALE = 0.6f;

}  // namespace

/// After a win: pays the play's coins, shows three stars, and leads on to the capsule machine by itself.
class GameResultUI : public GameScorePopupUI {
public:
    void Describe(Fields& fields) override;
    void Init() override;

private:
    void ShowStars();
    Tween PopStar(Ref<SceneObject> star, float scale);
    void OnStarsShown();
    void GoldOpen();
    void Collect(Ref<SceneObject> coin);

    Ref<SceneObject> _star_pivot;
    Ref<SceneObject> _star_center;
    Ref<SceneObject> _star_left;
    Ref<SceneObject> _star_right;
    Ref<SceneObject> _particle_star;
    Ref<SceneObject> _particle_gold;
    Ref<SceneObject> _gold;                ///< where the coins spring from
    std::vector<Ref<SceneObject>> _golds;  ///< where they land; each holds one
    Ref<CoinBoxUI> _coinBox;
};

REGISTER_COMPONENT(GameResultUI);

void GameResultUI::Describe(Fields& fields) {
    GameScorePopupUI::Describe(fields);
    fields("star_pivot", _star_pivot)("star_center", _star_center)("star_left", _star_left)("star_right", _star_right);
    fields("particle_star", _particle_star)("particle_gold", _particle_gold);
    fields("gold", _gold)("golds", _golds)("coinBox", _coinBox);
}

void GameResultUI::Init() {
    ReportGameEvent("_clear");
    // Comes before AddGold, so the box is set up while the gold is still without this play's
    // coins.
    _coinBox->Init();
    ShowScore(Outcome::Won);
    SetupCat("game_common/excited");
    // Hidden until PopStar's start callback shows them. Otherwise the side stars would stand at
    // full size while they wait for their turn.
    for (const auto& star : {_star_center, _star_left, _star_right}) star->SetActive(false);

    UserControl::UserData().protocalData.AddGold(GameManager::Instance()->GameResultData.coin);

    for (const char* sound : {"narr_kitten_42", "game_popup_end", "game_popup_cat_end"}) Extension::Play(sound);
    Show({}, {this, &GameResultUI::ShowStars});
}

void GameResultUI::ShowStars() {
    _particle_star->SetActive(true);
    // The three pops take 3 × 0.35 = 1.05 seconds and the four pulses 4 × 0.15 = 0.6, so
    // OnStarsShown comes after about 1.65 seconds. The even number of yoyo legs brings the pivot
    // back to its starting scale.
    Sequence::Create(this)
        .Append(PopStar(_star_center, 1))
        .Append(PopStar(_star_left, SIDE_STAR_SCALE))
        .Append(PopStar(_star_right, SIDE_STAR_SCALE))
        .Append(Tween::Scale(_star_pivot, 1.1f, 0.15f).SetLoops(4, LoopType::Yoyo))
        .OnComplete(this, &GameResultUI::OnStarsShown);
}

Tween GameResultUI::PopStar(Ref<SceneObject> star, float scale) {
    return Tween::Scale(star, scale, STAR_SECONDS).From(0).SetEase(Ease::OutBack).OnStart(this, [star] {
        Extension::Play("game_popup_star");
        star->SetActive(true);
    });
}

void GameResultUI::OnStarsShown() {
    if (GameManager::Instance()->GameResultData.coin > 0) GoldOpen();
    const auto leave = [] {
        DSceneLoadManager::Instance()->SceneLoad(GameData::GameRewardScene, true, ScreenEffectType::Fade, true);
    };
    // Runs with or without coins. The last coin arrives at most 1 + 1 = 2 seconds after GoldOpen,
    // so the scene changes about a second after that.
    DCommon::DelayCallback(LEAVE_DELAY, {this, leave});
}

void GameResultUI::GoldOpen() {
    _particle_gold->SetActive(true);
    Tween::AnchoredMoveY(_coinBox, COIN_BOX_Y, 1).SetEase(Ease::OutBack);
    // One coin flies from each slot, however many coins the play earned.
    for (const auto& slot : _golds) {
        slot->SetActive(true);
        const auto coin = slot->Child(0);
        // The coin starts at the source in world space and jumps to its slot's local origin. It
        // lands after 0.65 seconds at the latest, before Collect moves it again at 1 second.
        coin->SetPosition(_gold->Position());
        Tween::LocalJump(coin, {0, 0}, SCATTER_HEIGHT, 1, Random::Range(0.25f, 0.65f));
        DCommon::DelayCallback(COLLECT_DELAY, {this, [this, coin] { Collect(coin); }});
    }
}

void GameResultUI::Collect(Ref<SceneObject> coin) {
    // Shared by both tweens, so the coin stops shrinking just as it arrives. The random length
    // keeps the coins from all landing at once.
    const float seconds = Random::Range(0.85f, 1.f);
    Extension::Play("game_coin");
    Tween::Scale(coin, COLLECTED_SCALE, seconds);
    Tween::Jump(coin, _coinBox->CoinPosition(), COLLECT_HEIGHT, 1, seconds).OnComplete(this, [this, coin] {
        _coinBox->OnUserCoinMatch();
        coin->SetActive(false);
    });
}

}  // namespace Tuvani::Velvetpaw
