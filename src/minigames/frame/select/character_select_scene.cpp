/*
 * Lets the player choose a cat and carries the choice into the next game. A released cat calls
 * OnSelectCat, which updates SelectCat and PrevCat; the cats watch SelectCat and animate
 * themselves, while the scene handles the sparkle, the purring, the hints and the check button.
 * Confirm then locks the choice, stores it for the game and puts a spotlight on the cat before
 * LoadGame changes the scene.
 */
#include "minigames/frame/select/character_select_scene.h"

#include "data/user_control.h"
#include "engine/ui/image.h"
#include "foundation/buttons/custom_ui_button.h"
#include "foundation/common/tween_presets.h"
#include "hud/d_ui_manager.h"
#include "minigames/frame/game_scene.h"
#include "minigames/frame/select/game_select_cat.h"
#include "services/analytics/firebase_manager.h"
#include "services/sound/extension.h"
#include "services/sound/sound_manager.h"
#include "world/content_select_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float BUTTON_DELAY = 4;
constexpr float HINT_INTERVAL = 4;
constexpr float CAT_SCALE = 0.45f;
constexpr float HINT_SCALE = 0.495f;
constexpr float SPARKLE_DELAY = 1;
constexpr Vec2 SPARKLE_OFFSET{0, 0.3f};
constexpr const char* PURRING = "select_cat_purring";

/// The two greetings take turns from visit to visit.
struct Greeting {
    // The index flips before it is read, so the first call gives narr_kitten_39, the second
    // narr_kitten_38, and so on.
    const char* Next() {
        _narrIndex = (_narrIndex + 1) % 2;
        return _narrIndex == 1 ? "narr_kitten_39" : "narr_kitten_38";
    }

    int _narrIndex = 0;
};

}  // namespace

REGISTER_COMPONENT(CharacterSelectScene);

void CharacterSelectScene::Describe(Fields& fields) {
    DContentBase::Describe(fields);
    fields("checkBtn", _checkBtn)("cats", _cats)("particle", _particle);
}

Task CharacterSelectScene::Load() {
    FirebaseManager::Instance()->SessionStart("minigame_cat_select");
    _screenEffectType = ScreenEffectType::Object;
    Extension::Play("bgm_select");
    Extension::Play(PerRun<Greeting>().Next());

    for (const auto& cat : _cats) {
        cat->Init(this);
        if (UserControl::UserData().userCatData.Confirm(cat->Type())) _guideCatList.push_back(cat);
    }
    _checkBtn->Object()->SetActive(false);
    // The button appears after this delay or at the first choice, whichever comes first.
    Stream::After(this, BUTTON_DELAY, [this] { CheckButtonOn(); });
    OnGuide();
    co_return;
}

void CharacterSelectScene::OnSelectCat(Ref<GameSelectCat> cat) {
    CheckButtonOn();
    // The old choice moves to PrevCat in the same step. Choosing A and then B leaves PrevCat at A,
    // which tells A that it is the one to yawn.
    PrevCat = std::exchange(SelectCat, cat->Type());
    MoveSparkle(cat->Object()->Position() + SPARKLE_OFFSET);
    UpdatePurring();
    OnGuide();
}

void CharacterSelectScene::MoveSparkle(Vec2 position) {
    // Drops a sparkle that is still waiting, so after quick choices it appears only at the last
    // cat.
    _particleSequence.Kill();
    _particle->SetActive(false);
    _particleSequence = Tween::DelayedCall(this, SPARKLE_DELAY, [this, position] {
        _particle->SetPosition(position);
        _particle->SetActive(true);
    });
}

void CharacterSelectScene::UpdatePurring() {
    // A cat hidden from the stage doesn't count as asleep. With one visible cat, choosing it ends
    // the purring; with two, the other one keeps it going.
    const auto sleeps = [this](Ref<GameSelectCat> cat) {
        return cat->Object()->IsActive() && cat->Type() != SelectCat;
    };
    if (std::ranges::none_of(_cats, sleeps)) return Extension::Stop(PURRING);
    if (!Extension::IsPlaying(PURRING)) Extension::Play(PURRING);
}

void CharacterSelectScene::CheckButtonOn() {
    // Both the timer and each choice call this. The exchange lets the first call through and turns
    // the rest away, so Confirm is added only once.
    if (std::exchange(_initButton, true)) return;
    _checkBtn->Object()->SetActive(true);
    Tween::Scale(_checkBtn->scaleTarget->Object(), 1, 0.5f).From(0).SetEase(Ease::OutBack).OnComplete(this, [this] {
        // Added after the button has grown, so a press during that half second does not confirm.
        _checkBtn->onComplete.Add(this, &CharacterSelectScene::Confirm);
    });
}

void CharacterSelectScene::Confirm() {
    // The test for no cat comes first, so a press without a choice doesn't set _isConfirmed and a
    // later one still works.
    if (SelectCat == CAT_TYPE::none || std::exchange(_isConfirmed, true)) return;
    OffGuide();
    ContentSelectManager::Instance()->SceneChangeData.CatType = SelectCat;
    GameScene::GameInfoData().PlayCatType = SelectCat;

    // SelectCat was taken from one of these cats, so the search finds a match and the result can
    // be dereferenced.
    const auto chosen = *std::ranges::find(_cats, SelectCat, [](Ref<GameSelectCat> cat) { return cat->Type(); });
    DUIManager::Instance()->FocusUI("select_focus", chosen->Object()->Position(),
                                    {this, &CharacterSelectScene::LoadGame});
}

void CharacterSelectScene::LoadGame() {
    Tween::KillAll();
    SoundManager::Instance()->StopAll();
    DSceneLoadManager::Instance()->SceneLoad(GameScene::GameInfoData().PlayGameName(), true,
                                             ScreenEffectType::HeartHideLoading);
}

void CharacterSelectScene::OnGuide() {
    // Stops the running interval, so every choice puts off the next hint by a full four seconds.
    OffGuide();
    auto candidates = _guideCatList;
    std::erase_if(candidates, [this](Ref<GameSelectCat> cat) { return cat->Type() == SelectCat; });
    if (candidates.empty()) return;
    // Holds its own copy of the candidates. That stays correct because OnSelectCat calls OnGuide
    // again after each change.
    _disposable = Stream::Interval(this, HINT_INTERVAL, [candidates] {
        Extension::Play("select_cat_guide");
        Tween::Scale(Random::Pick(candidates)->Object(), HINT_SCALE, 0.25f).SetLoops(4, LoopType::Yoyo);
    });
}

void CharacterSelectScene::OffGuide() {
    if (!_disposable) return;
    // Empties the member as it disposes, so another call, such as the one from Release, returns
    // early.
    std::exchange(_disposable, std::nullopt)->Dispose();
    for (const auto& cat : _guideCatList) {
        // A pulse may be cut off halfway, so each cat is eased back to its resting scale.
        Tween::Kill(cat->Object());
        DCommon::SetScale(cat->Object(), CAT_SCALE, 0.5f);
    }
}

}  // namespace Tuvani::Velvetpaw
