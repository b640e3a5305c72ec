/*
 * Runs the machine from the list of cats on its seats. When a cat comes or goes, the machine is
 * disarmed and the list judged again: an empty machine suggests a recipe on the card, one cat
 * narrows the suggestion, and two either arm the button or are sent off. A tap on the armed button
 * starts the animation, and its end adds the new cat and clears the seats. `_currentCatData` holds
 * the recipe in hand, and `_combinePlaying` keeps other events from disturbing it meanwhile.
 */
#include "toys/combine/toy_item_combine.h"

#include "data/d_game_key_bundle.h"
#include "data/game_data.h"
#include "data/user_control.h"
#include "engine/physics/collider.h"
#include "engine/prefs/prefs.h"
#include "engine/skeleton/skeleton_animation.h"
#include "foundation/effects/d_effect_manager.h"
#include "foundation/input/user_input.h"
#include "hud/ui_manager.h"
#include "services/sound/extension.h"
#include "toys/combine/combine_ui.h"
#include "toys/toy_interaction.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_play_controller.h"
#include "world/tutorial/content_select_tutorial.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr size_t PAIR = 2;
constexpr float LONE_CAT_SECONDS = 15;
constexpr float OWNED_RESULT_SECONDS = 2;
constexpr float FIRST_CARD_DELAY = 5;
constexpr Vec2 CARD_OFFSET{0, 2.7f};
constexpr int LOOPS_BETWEEN_REMINDERS = 4;
constexpr Vec2 EFFECT_POSITION{-2.9f, 0.2f};
constexpr int ABOVE_TUTORIAL_DIM = 1001;

UserCatData& OwnedCats() { return UserControl::UserData().userCatData; }

}  // namespace

REGISTER_COMPONENT(ToyItemCombine);

void ToyItemCombine::Describe(Fields& fields) {
    ToyItem::Describe(fields);
    fields("sk", _sk)("combineBtn", _combineBtn)("readyParticle", _readyParticle);
}

void ToyItemCombine::Init() {
    // Starting over here would drop the recipe that a ready or running machine still needs.
    if (_catModels.size() == PAIR || _combinePlaying) return;
    _currentCatData = nullptr;
    ToyItem::Init();
    ShowCombineUIRefresh();
}

void ToyItemCombine::Refresh() {
    // A recipe chosen by seated cats takes precedence over the general suggestion.
    if (!_combinePlaying && !_currentCatData) ShowCombineUIRefresh();
}

void ToyItemCombine::Release() {
    CombineButtonActive(false);
    _currentCatData = nullptr;
    _catModels.clear();
    _userInput->TouchCollider()->SetEnabled(true);
    ToyCombineWaitForAloneRelease();
    _sendOffTimer.Dispose();
}

// The card

void ToyItemCombine::ShowCombineUIRefresh() {
    if (!IsOpen() || !_catModels.empty()) return;
    const DBCatData* recipe = GameData::Instance()->FindCanCombineCatData();
    recipe ? ShowCombineUI(*recipe) : CloseCombineUI();
}

void ToyItemCombine::ShowCombineUI(const DBCatData& recipe) {
    if (!_combineUI) return SpawnCard(recipe);
    // Rows are compared by address, so a card that already shows this recipe stays as it is.
    // Otherwise the new card waits until the old one has closed. The row is captured by reference
    // and must live until then.
    if (_combineUI->DBCatData != &recipe) _combineUI->Close({}, {this, [this, &recipe] { SpawnCard(recipe); }});
}

void ToyItemCombine::SpawnCard(const DBCatData& recipe) {
    _combineUI = UIManager::Instance()->ShowCombineUI(recipe, Object()->Position() + CARD_OFFSET);
    // The key's presence is what counts, not the 0 stored under it.
    if (Prefs::HasKey(DGameKeyBundle::ToyItemCombine)) return _combineUI->Show();
    // The very first card lets the child look at the new machine for a while.
    Prefs::SetInt(DGameKeyBundle::ToyItemCombine, 0);
    _combineUI->ShowAfter(FIRST_CARD_DELAY);
}

void ToyItemCombine::CloseCombineUI() {
    // The toy lets go of the card before closing it, so a new card can be made while the old one
    // is still shrinking.
    if (const auto card = std::exchange(_combineUI, nullptr)) card->Close();
}

// Cats come and go

void ToyItemCombine::CatIn(Ref<CatModel> cat) {
    Disarm();
    // CatOut sends a cat that is still seated through here again. Listed twice, it would pass for
    // a pair.
    if (std::ranges::count(_catModels, cat) == 0) _catModels.push_back(cat);
    for (const auto& seated : _catModels) {
        seated->CatModelPlayController()->SetStatus(CAT_STATUS::none);
        seated->CatModelPlayController()->SpineControllerActive(true);
        Log::Debug("        {}", seated->Type());
    }
    SetCatsTouchable(!ContentSelectTutorial::IsTutorial());
    _catModels.size() == PAIR ? TwoCatsSeated() : OneCatSeated();
}

void ToyItemCombine::OneCatSeated() {
    // A lone cat is sent off after 15 seconds, but in the tutorial it may wait for as long as it
    // takes.
    if (!ContentSelectTutorial::IsTutorial()) _coCatAlone = Run(CoToyCombineWaitForAlone());
    const DBCatData* row = _catModels.front()->dbCatData;
    _currentCatData = row ? GameData::Instance()->FindCombineDBCatData(row->id) : nullptr;
    if (_currentCatData && !OwnedCats().Confirm(_currentCatData->catType)) return ShowCombineUI(*_currentCatData);
    CloseCombineUI();
}

// Three outcomes. A recipe whose result is not yet confirmed arms the button; one already
// confirmed sends the cats off after 2 seconds; no recipe plays the error animation and sends them
// off at its end. A cat without a data row counts as no recipe.
void ToyItemCombine::TwoCatsSeated() {
    const DBCatData* first = _catModels[0]->dbCatData;
    const DBCatData* second = _catModels[1]->dbCatData;
    _currentCatData = first && second ? GameData::Instance()->FindCombineCats(first->id, second->id) : nullptr;
    if (_currentCatData && !OwnedCats().Confirm(_currentCatData->catType)) return GetReady();

    SetCatsTouchable(false);
    CloseCombineUI();
    if (_currentCatData) {
        _sendOffTimer = Stream::After(this, OWNED_RESULT_SECONDS, &ToyItemCombine::CatOutAll);
        return;
    }
    Extension::Play3D("contents_mix_fail", Object()->Position());
    _sk->SetAnimation(0, "error", false).OnComplete({this, &ToyItemCombine::CatOutAll});
}

// With two cats seated, the one that leaves is erased and the other goes through CatIn again,
// which disarms the button and judges it as a lone cat. When the last one leaves, the machine is
// reset and the card returns to a general suggestion.
void ToyItemCombine::CatOut(Ref<CatModel> cat) {
    std::erase(_catModels, cat);
    if (_combinePlaying) return;  // the egg is on its way, whoever leaves
    if (!_catModels.empty()) return CatIn(_catModels.front());
    Disarm();
    Release();
    ShowCombineUIRefresh();
}

void ToyItemCombine::RemoveCatmodel(Ref<CatModel> cat) {
    if (std::ranges::count(_catModels, cat) > 0) CatOut(cat);
}

void ToyItemCombine::CatOutAll() {
    // Release empties the list before the seats are stopped. A seat that reports back through
    // RemoveCatmodel then finds its cat gone, and CatOut does not judge the remaining cat anew.
    Release();
    for (const auto& seats : _interactions) seats->StopAll();
    Disarm();
    ShowCombineUIRefresh();
}

Task ToyItemCombine::CoToyCombineWaitForAlone() {
    co_await Seconds(LONE_CAT_SECONDS);
    CatOutAll();
}

void ToyItemCombine::SetCatsTouchable(bool touchable) {
    for (const auto& cat : _catModels) cat->SetInteraction(touchable);
}

// The button

void ToyItemCombine::GetReady() {
    Extension::Play3D("contents_mix_twinkle", Object()->Position());
    _readyParticle->SetActive(true);
    // The machine's own touch area gives way to the button while it is armed; Disarm switches it
    // on again.
    _userInput->TouchCollider()->SetEnabled(false);
    // The count lives in the handler and starts from 0 each time the machine gets ready, so the
    // guide sounds after loops 4, 8, 12 and so on.
    const auto remind = [this, loops = 0]() mutable {
        if (++loops % LOOPS_BETWEEN_REMINDERS == 0) Extension::Play3D("contents_mix_guide", Object()->Position());
    };
    _sk->SetAnimation(0, "ready", true).OnComplete({this, remind});
    CombineButtonActive(true);
}

// Undoes GetReady and stops both timers. It has to run before the seats are judged again, or the
// wait begun for a lone cat would also send off the pair it has since become part of.
void ToyItemCombine::Disarm() {
    ToyCombineWaitForAloneRelease();
    _sendOffTimer.Dispose();
    Extension::Stop("contents_mix_twinkle");
    _readyParticle->SetActive(false);
    _userInput->TouchCollider()->SetEnabled(true);
    CombineButtonActive(false);
    _sk->SetAnimation(0, "off", true);
}

void ToyItemCombine::CombineButtonActive(bool active) {
    // Cleared even when switching on, so that arming twice does not leave two handlers and combine
    // twice on one tap.
    _combineBtn->RemoveAllListeners();
    _combineBtn->SetEnabled(active);
    if (!active) return;
    _combineBtn->onRelease.Add(this, [this] {
        if (_combineBtn->IsTapped()) Combine();
    });
}

void ToyItemCombine::Combine() {
    // Set before anything else, as from here on CatOut, Init and Refresh must leave the recipe
    // alone until FinishCombine has used it.
    _combinePlaying = true;
    CloseCombineUI();
    // A second tap during the animation must not start another combination.
    _combineBtn->RemoveAllListeners();
    SetCatsTouchable(false);

    const auto effect = PlayEffect("toy/04_mini_fly_up", EFFECT_POSITION);
    // The effect may be missing, which does not stop the combination. In the tutorial its parts
    // are lifted to order 1001.
    if (effect && ContentSelectTutorial::IsTutorial()) {
        for (const auto& part : effect->GetComponentsInChildren<Renderer>()) part->sortingOrder = ABOVE_TUTORIAL_DIM;
    }
    Extension::Play3D("contents_mix_success", Object()->Position());
    _sk->SetAnimation(0, "on", false).OnComplete({this, &ToyItemCombine::FinishCombine});
}

void ToyItemCombine::FinishCombine() {
    // The recipe is read before CatOutAll, whose Release sets it to null.
    OwnedCats().AddCat(_currentCatData->catType);
    _combinePlaying = false;
    CatOutAll();
}

// Adds the cat at once, without the animation. Unlike FinishCombine it allows for there being no
// recipe, and it leaves the cats in their seats.
void ToyItemCombine::CombineAnimationPass() {
    if (_currentCatData) OwnedCats().AddCat(_currentCatData->catType, true);
    Disarm();
}

}  // namespace Tuvani::Velvetpaw
