/*
 * Runs the fridge during a close-up: its door, the meals and the guide. CatIn stores the cat and
 * opens the door; the eating methods work on that stored cat, so CatIn must have run before them.
 * CatOut only starts the closing, and OnClosed completes it by clearing the rows and letting the
 * cat go. A meal is a queue of animations on track 0 of the cat's skeleton, with voices and
 * effects tied to the start of its entries. Meanwhile _isEat tells the foods to leave that track
 * alone.
 */
#include "toys/kitchen/toy_item_kitchen.h"

#include "data/loading/sheet_cells.h"
#include "devtools/test_menu/m_test.h"
#include "engine/physics/collider.h"
#include "foundation/common/skeletons.h"
#include "foundation/effects/d_effect_manager.h"
#include "foundation/input/user_input.h"
#include "foundation/pool/object_pool_extensions.h"
#include "services/sound/extension.h"
#include "toys/kitchen/toy_item_kitchen_element.h"
#include "toys/toy_interaction.h"
#include "world/cats/cat_model.h"
#include "world/house/content_select_inside.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr const char* LOOKING_AT_FOOD = "kitchen/idle";
constexpr const char* LOOKING_AT_CHILD = "kitchen/idle_front";
constexpr int MEALS_TO_A_BURP = 4;
constexpr float CRUMBS_DELAY = 0.1f;
constexpr float GUIDE_PULSE = 1.2f;

/// What goes with a reaction, besides the cat's voice.
struct Reaction {
    std::string_view name;
    const char* effect = nullptr;
    const char* effectSound = "";
    float height = 0;
    float scale = 1;
};

constexpr Reaction REACTIONS[] = {
    {"sweet", "character/15_mini_fanfare", "contents_1_particle_02", 0, 0.5f},
    {"eww", "character/16_mini_fly_up"},
    {"spicy", "character/17_mini_fly_up", "", 0.5f},
    {"twinkle", "character/18_mini_sparkle", "contents_1_particle_01", 0.5f, 0.6f},
    {"boo"},
    {"wonder"},
};

}  // namespace

REGISTER_COMPONENT(ToyItemKitchen);

void ToyItemKitchen::Describe(Fields& fields) {
    ToyItem::Describe(fields);
    fields("sk", _sk)("upBtn", _upBtn)("downBtn", _downBtn)("instanceElement", _instanceElement)("pivots", _pivots);
    fields("eatCollider", _eatCollider)("catchPivot", _catchPivot)("CatEyeBoundary", CatEyeBoundary);
}

// The door

void ToyItemKitchen::CatIn(Ref<CatModel> cat) {
    SetUserInputInteraction(false);
    _catModel = cat;
    _isDoorOpen = true;
    _isEat = false;  // the last cat may have left with its mouth full
    Setup();
    UserInputSetup();
    Extension::Play("contents_1_refrigerator_open");
    Extension::Play("narr_kitten_24");

    // The opening animation switches the arrows through its own events: "off" hides them and "on"
    // shows them. In the closing animation of CatOut, "on" hides them instead.
    _sk->SetAnimation(0, "open", false)
        .OnEvent("off", {this, [this] { ShowArrows(false); }})
        .OnEvent("on", {this, [this] { ShowArrows(true); }});
    _sk->AddAnimation(0, "open_idle", false);
    ShowArrows(true);
    NotouchGuide(GUIDE_SECONDS);
}

// Touches and the guide end at once, but the rows and the seated cat are kept until OnClosed, as
// the door has yet to shut.
void ToyItemKitchen::CatOut() {
    _isDoorOpen = false;
    SetUserInputInteraction(true);
    SetInteractionArrow(false);
    ElementRelease();
    NotouchGuideRelease();
    Extension::Play("contents_1_refrigerator_close");

    _sk->SetAnimation(0, "close", false)
        .OnEvent("on", {this, [this] { ShowArrows(false); }})
        .OnComplete({this, &ToyItemKitchen::OnClosed});
    _sk->AddAnimation(0, "idle", true);
}

void ToyItemKitchen::OnClosed() {
    // The list is emptied first, so that it never refers to rows that have gone back to the pool.
    _elementList.clear();
    RecycleAll(_instanceElement);
    DestroyPooled(_instanceElement);
    // The seat may be empty by now, so OnStop depends on a check, while KitchenOut below ends the
    // close-up either way.
    if (const auto seat = _interactions.front(); !seat->IsEmptyAll()) seat->OnStop(_catModel);
    ContentSelectInside::Current()->KitchenOut(_catModel);
}

void ToyItemKitchen::ShowArrows(bool show) {
    // To show them, "button_top" gets the attachment "button_top_off", and "button_under" gets
    // "button_under_off".
    for (const std::string slot : {TOP_ARROW, BOTTOM_ARROW}) _sk->SetAttachment(slot, show ? slot + "_off" : "");
}

// Eating

void ToyItemKitchen::Eat(const DBFoodData& data, Action onCompleted) {
    _isEat = true;
    // The mouth's position is read when the delay is over, not when the meal starts, so the crumbs
    // appear where the mouth is by then.
    Stream::After(this, CRUMBS_DELAY, [this, crumbs = "refrigerator/" + SheetCells::Trimmed(data.particleName)] {
        PlayEffect(crumbs, GetCatMouthPosition(), EatSoundKey());
    });

    const auto cat = _catModel->Skeleton();
    const auto voice = [this](const char* ending) {
        return Action{this, [this, ending] { Extension::Play(EatSoundKey(ending)); }};
    };
    const auto reactions = SheetCells::Split(data.animationName, ',');
    // One listed reaction is drawn for each meal. "sweet, eww" splits into "sweet" and " eww"; if
    // the second is drawn, trimming makes it "kitchen/eww".
    const std::string reaction = SheetCells::Trimmed(Random::Pick(reactions));
    cat->SetAnimation(0, "kitchen/eat", false);
    cat->AddAnimation(0, "kitchen/" + reaction, false).OnStart({this, [this, reaction] { PlayReaction(reaction); }});
    // Meals 1 to 3 only raise the count. The fourth reaches MEALS_TO_A_BURP, sets it back to 0 and
    // queues the burp between the reaction and the wipe.
    if (++_eatCount >= MEALS_TO_A_BURP) {
        _eatCount = 0;
        cat->AddAnimation(0, "kitchen/blech", false).OnStart(voice("_burp"));
    }
    cat->AddAnimation(0, "kitchen/finish", false).OnStart(voice("_wipe")).OnComplete(onCompleted);
    // _isEat outlasts the wipe: it is cleared when the resting animation completes, which is later
    // than onCompleted.
    const Action onRested{this, [this] { _isEat = false; }};
    cat->AddAnimation(0, _catModel->IsPompitto() ? LOOKING_AT_FOOD : LOOKING_AT_CHILD, true).OnComplete(onRested);
}

void ToyItemKitchen::PlayReaction(std::string_view name) {
    const auto reaction = std::ranges::find(REACTIONS, name, &Reaction::name);
    // A name that is not in the table gets neither voice nor effect, though Eat has queued its
    // animation all the same. "boo" and "wonder" are listed without an effect, so they get the
    // voice alone.
    if (reaction == std::end(REACTIONS)) return;
    Extension::Play(EatSoundKey(fmt::format("_{}", name)));
    if (!reaction->effect) return;
    const Vec2 chest = _catModel->Skeleton()->Object()->Position();
    PlayEffect(reaction->effect, chest + Vec2(0, reaction->height), reaction->effectSound, reaction->scale);
}

std::string ToyItemKitchen::EatSoundKey(std::string_view ending) const {
    return fmt::format("contents_1_{}_eat{}", GetStringCatSoundkey(_catModel->Type()), ending);
}

Vec2 ToyItemKitchen::GetCatMouthPosition() const {
    return _catModel->Skeleton()->FindBone(_catModel->IsPompitto() ? "pmt_mouth" : "cat_mouth").WorldPosition();
}

// This uses track 0, where Eat queues its meal, which is why OnDrag asks IsEat before calling it.
void ToyItemKitchen::CatLookFood(bool look) {
    DCommon::ChangeAnimation(_catModel->Skeleton(), 0, look ? LOOKING_AT_FOOD : LOOKING_AT_CHILD, true);
}

bool ToyItemKitchen::EatCheck(Vec2 point) const { return _eatCollider->Bounds().Contains(point); }

void ToyItemKitchen::Test() {
    for (const Reaction& reaction : REACTIONS) TestInput(std::string(reaction.name));
}

void ToyItemKitchen::TestInput(const std::string& reaction) {
    const auto feed = [this, reaction] {
        // Eat needs the cat that CatIn stores, so the button does nothing while the door is shut.
        // The two fields given are the ones that Eat reads.
        if (_isDoorOpen) Eat({.animationName = reaction, .particleName = "crumbs_white"});
    };
    MTest::AddButton("냉장고@" + reaction, {this, feed});
}

// The guide

void ToyItemKitchen::NotouchGuide(float delay) {
    if (_guideSequence) return;
    // The wait comes before the pulse and the pair repeats without end, so a delay of 4 gives
    // pulses after 4, 8 and 12 seconds.
    _guideSequence =
        Sequence::Create(this).AppendInterval(delay).AppendCallback(this, [this] { PulseNextArrow(); }).SetLoops(-1);
}

void ToyItemKitchen::PulseNextArrow() {
    // The flag starts as false and is flipped before it is read, so the first pulse goes to the
    // bottom arrow.
    _guideToggle = !_guideToggle;
    const Bone arrow = _sk->FindBone(_guideToggle ? BOTTOM_ARROW : TOP_ARROW);
    Extension::Play("contents_1_refrigerator_guide");
    // Four yoyo loops of 0.25 seconds go from 1 to 1.2 and back twice. Their even number brings
    // the arrow back to scale 1 after one second.
    _guideTwenner = Tween::Value(this, 1.0f, GUIDE_PULSE, 0.25f, [arrow](float scale) {
                        arrow.SetScale(Vec2(scale));
                    }).SetLoops(4, LoopType::Yoyo);
}

void ToyItemKitchen::NotouchGuideRelease() {
    _guideSequence.Kill();
    _guideTwenner.Kill();
    // A pulse that is killed halfway would otherwise leave its arrow enlarged.
    for (const char* arrow : {TOP_ARROW, BOTTOM_ARROW}) _sk->FindBone(arrow).SetScale({1, 1});
}

}  // namespace Tuvani::Velvetpaw
