/*
 * Keeps the cats of the current world: builds them from the user's cat data, adds new ones as they
 * are acquired, and steers them as a group. Init spawns the roster, starts the cycle of wishes and
 * listens for new cats; Release undoes all three. Most group calls work on a filtered copy of
 * CatModels, either all grown cats or those free of toys and not caught. The wishes run in an
 * endless task that visits the cats in turn and lets one at a time show a balloon.
 */
#include "world/cats/cat_manager.h"

#include <numeric>

#include "data/game_data.h"
#include "data/user_control.h"
#include "devtools/test_menu/m_test.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "foundation/common/d_common.h"
#include "foundation/pool/object_pool_extensions.h"
#include "services/sound/extension.h"
#include "toys/combine/toy_item_combine.h"
#include "toys/toy_interaction.h"
#include "toys/toy_manager.h"
#include "world/cats/cat_effects.h"
#include "world/cats/cat_egg_model.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_collision.h"
#include "world/cats/cat_model_play_controller.h"
#include "world/current_world.h"
#include "world/touch/content_select_touch_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float GARDEN_LEFTMOST_X = -25;  // the hot-air balloon lands beyond it
constexpr float CALL_Y = -2;
constexpr float FADE_SECONDS = 0.25f;
constexpr float SECONDS_BETWEEN_WISHES = 2;
constexpr size_t FEWEST_CATS_FOR_WISHES = 2;
constexpr size_t CATS_AT_FIRST_COMBINED_EGG = 3;

Vec2 RandomFloorPosition() {
    Vec2 position = DCommon::BoxCollider2DRandomPoint(ContentSelectTouchManager::Instance()->CatBoundray);
    // In the garden, points too far left are moved to the limit, so no cat lands where the balloon
    // comes down.
    if (IsInGarden()) position.x = std::max(position.x, GARDEN_LEFTMOST_X);
    return position;
}

void FadeIn(Ref<CatModel> cat, float duration) {
    const auto skeleton = cat->Skeleton();
    Tween::Value(skeleton, 0.0f, 1.0f, duration, [skeleton](float alpha) {
        // A cat that is already opaque is left alone, so showing all cats does not make the
        // visible ones blink.
        if (skeleton->Alpha() < 1) skeleton->SetAlpha(alpha);
    });
}

bool IsBeingCombined(Ref<ToyInteraction> seats) {
    // The cast gives null for any other kind of toy, which then counts as not combining.
    const auto combiner = seats->ToyItem.As<ToyItemCombine>();
    return combiner && combiner->CombinePlaying();
}

void EndCelebration(Ref<CatModelPlayController> cat, bool allReset) {
    if (allReset) {
        cat->CatReset();
    } else {
        cat->AllStatusReset();
        cat->SpineControllerActive(false);
    }
    // One frame passes between the reset and the new status. If the draw gives the status the cat
    // already has, nothing changes and no new animation would start, so it is started by hand.
    Stream::AfterFrames(cat, 1, [cat] {
        const CAT_STATUS before = cat->CAT_STATUS;
        cat->RandomStatus();
        if (cat->CAT_STATUS == before) cat->CatSpineController()->Animation();  // or it would keep the last pose
    });
}

void Celebrate(Ref<CatModel> cat, CAT_STATUS motion, bool allReset) {
    constexpr float OVERLAP = 0.2f;  // seconds
    const auto controller = cat->CatModelPlayController();
    controller->HideBallon();
    controller->AllStatusReset();
    controller->AgentStandPosition();
    // Holds the cat's own animation control while the motion plays; EndCelebration lets go of it
    // again.
    controller->SpineControllerActive(true);

    (motion == CAT_STATUS::twinkle ? PlayTwinkleEffect : PlayJoyEffect)(cat->Object()->Position());
    cat->Skeleton()->SetAnimation(0, ToString(motion), false);
    const Action end{controller, [controller, allReset] { EndCelebration(controller, allReset); }};
    // The motion plays twice, the second time starting 0.2 seconds early to blend in. Only the
    // second one carries the ending, so the cat is released once.
    cat->Skeleton()->AddAnimation(0, ToString(motion), false, -OVERLAP).OnComplete(end);
}

}  // namespace

REGISTER_COMPONENT(CatManager);

void CatManager::Describe(Fields& fields) { fields("CatPivot", CatPivot)("catModel_instance", catModel_instance); }

void CatManager::Init() {
    CreateCat();
    AutoShowCatBalloon(true);
    // Subscribed after CreateCat, so the cats that are already owned are not reported as new ones.
    _newCats = UserControl::UserData().userCatData.OnRefreshHandler.Add(this, &CatManager::OnRefresh);
    MTest::AddButton("Cat All Joy", {this, [this] { CatAllJoy(std::nullopt, false); }});
}

void CatManager::Release() {
    UnLoadCat();
    AutoShowCatBalloon(false);
    _newCats.Dispose();
}

// The roster

void CatManager::CreateCat() {
    CatModels.clear();
    for (CatData& data : UserControl::UserData().userCatData.CatList) {
        // Grown cats appear in both worlds at a random place. Eggs and babies live only in the
        // house, each at its stored spawn point.
        if (data.level == GROWN_LEVEL) {
            SpawnCat(&data, RandomFloorPosition());
        } else if (!IsInGarden()) {
            SpawnCat(&data, GetEggSwpanPosition(data.spwanpoint));
        }
    }
    // One rebuild serves the whole roster. The eggs are started last, so they all hop from the
    // same moment.
    ContentSelectTouchManager::Instance()->NavMeshRebuild();
    EggReadyJump();
}

void CatManager::OnRefresh(UserCatData& userCatData, const std::string& message) {
    // The user data sends other messages through the same handler; just "add" means a new entry,
    // which is then the last in the list.
    if (message != "add") return;
    CreateNewCat();
    if (userCatData.CatList.back().type != CAT_TYPE::sherbet) ContentSelectTouchManager::Instance()->NavMeshRebuild();
}

void CatManager::CreateNewCat() {
    auto& owned = UserControl::UserData().userCatData.CatList;
    CatData& data = owned.back();
    if (data.level == EGG_LEVEL) {
        if (IsInGarden()) return;
        // The size already includes the new egg, so this is true for the third cat, and only if it
        // arrives as an egg in the house.
        if (owned.size() == CATS_AT_FIRST_COMBINED_EGG) {
            DCommon::DelayCallback(2, {this, [] { Extension::Play("narr_kitten_87"); }});
        }
    }
    if (Confirm(data.type)) return;

    Extension::Play("contents_egg_appear");
    const Ref<CatModel> cat = SpawnCat(&data, GetEggSwpanPosition(data.spwanpoint));
    Tween::ScaleY(cat->Object(), 1, FADE_SECONDS).From();
    PlayEffect("character/01_mini_spread_burst", cat->Skeleton()->Object()->Position());
}

Ref<CatModel> CatManager::SpawnCat(Ref<CatData> data, Vec2 position) {
    const Ref<CatModel> cat = Spawn(catModel_instance, CatPivot);
    cat->Object()->SetActive(true);
    // Comes before Init, because an egg that still has to wait places its timer by the position of
    // its skeleton.
    cat->Object()->SetLocalPosition(position);
    CatModels.push_back(cat);  // first, so that an egg that is ready at once hops with the others
    cat->Init(data);
    return cat;
}

void CatManager::UnLoadCat() {
    // The list is emptied before the first cat is released, so code that looks at the roster
    // meanwhile finds no half-released cats.
    for (const auto& cat : std::exchange(CatModels, {})) cat->Release();
    DestroyAll(catModel_instance);
}

Vec2 CatManager::GetEggSwpanPosition(int spawnPoint) {
    constexpr float COLUMN_WIDTH = 1.3f;
    constexpr float FRONT_ROW = -2.5f;
    constexpr float BACK_ROW = -2.3f;
    // Spawn points alternate right and left from the middle: 0, 1, 2, 3, 4 give columns 0, 1, -1,
    // 2, -2. Point 3 is thus at x 2.6. Neighbouring columns differ in row, and as -1 % 2 is -1 in
    // C++, the test for zero works on the left side too.
    const int column = spawnPoint & 1 ? spawnPoint / 2 + 1 : -(spawnPoint / 2);
    return {COLUMN_WIDTH * column, column % 2 == 0 ? FRONT_ROW : BACK_ROW};
}

Ref<CatModel> CatManager::GetCatModel(CAT_TYPE catType) const {
    const auto found = std::ranges::find(CatModels, catType, [](const auto& cat) { return cat->Type(); });
    // Null if no cat of this type is in the current world, as with a baby while in the garden.
    return found != CatModels.end() ? *found : nullptr;
}

CatManager::Cats CatManager::GrownCats() const {
    // A copy, so callers may go through it even if a call they make changes the roster.
    Cats cats = CatModels;
    std::erase_if(cats, [](const auto& cat) { return !cat->IsGrown(); });
    return cats;
}

CatManager::Cats CatManager::GetGrowCatList() const {
    Cats cats = GrownCats();
    // Narrower than GrownCats: a cat that plays with a toy or is being held is left out.
    std::erase_if(cats, [](const auto& cat) { return cat->IsActiveToy || cat->CatModelPlayController()->IsCatch(); });
    return cats;
}

// All cats at once

void CatManager::CatBalloonHideAll() {
    for (const auto& cat : GrownCats()) cat->CatModelPlayController()->HideBallon();
}

void CatManager::CatStop(CAT_TYPE type, bool active) {
    CatAnimationStop = active;
    for (const auto& cat : GrownCats()) {
        // The cat of this type is the one the others make room for; it is neither stopped nor
        // restarted.
        if (cat->Type() == type) continue;
        const auto controller = cat->CatModelPlayController();
        // Stopping takes the others off their toys. Restarting gives each cat without a toy its
        // animation control first, then its movement, then something to do. Cats that match
        // neither case stay as they are.
        if (active && cat->IsActiveToy) {
            controller->StopToy();
        } else if (!active && !cat->IsActiveToy) {
            controller->SpineControllerActive(false);
            controller->SetAgentActive(true);
            controller->RandomStatus();
        }
    }
}

void CatManager::CatColiisionOn(bool active) {
    for (const auto& cat : GetGrowCatList()) cat->CatModelCollision()->SetObservable(active);
}

void CatManager::CatUnActiveList(const Cats& list) {
    for (const auto& cat : GrownCats()) {
        // The list names the cats that stay; every other grown cat is hidden, with its animation
        // held beforehand.
        if (std::ranges::count(list, cat) > 0) continue;
        cat->CatModelPlayController()->SpineControllerActive(true);
        cat->Object()->SetActive(false);
    }
}

void CatManager::CatFadeHide(CAT_TYPE type) {
    for (const auto& cat : CatModels) {
        if (cat->Type() == type) continue;
        Tween::Fade(cat->Skeleton(), 0, FADE_SECONDS).From(1.0f);
        // Eggs and babies have no play controller to ask. The particles of a grown cat are
        // released separately, as the fade is only applied to its skeleton.
        if (cat->IsGrown()) cat->CatModelPlayController()->CatSpineController()->MotionParticleRelease();
    }
}

void CatManager::CatFadeShow(CAT_TYPE type, float duration) { FadeIn(GetCatModel(type), duration); }

void CatManager::CatFadeShow() {
    for (const auto& cat : CatModels) FadeIn(cat, FADE_SECONDS);
}

void CatManager::CatAllReset() {
    for (const auto& cat : GetGrowCatList()) cat->CatModelPlayController()->AllStatusReset();
}

void CatManager::CatchAlloff(Ref<CatModel> ignorecat) {
    for (const auto& cat : GrownCats()) {
        const auto controller = cat->CatModelPlayController();
        if (cat == ignorecat || !controller->IsCatch()) continue;
        controller->OffCatch(true);
        controller->AllStatusReset();
        // One caught cat is let go per call, the first one found.
        return;
    }
}

void CatManager::CatCall(CAT_TYPE catType) {
    const Ref<CatModel> cat = GetCatModel(catType);
    if (!cat || !cat->IsGrown()) return;

    const auto controller = cat->CatModelPlayController();
    if (cat->IsActiveToy) {
        // A cat marked as busy but without seats to belong to is reset and then called. One that
        // is being combined ignores the call, so the combining is not torn apart.
        if (!controller->ToyInteraction) {
            controller->AllStatusReset();
        } else if (IsBeingCombined(controller->ToyInteraction)) {
            return;
        }
    }
    controller->CatCall({Camera::Main()->Object()->Position().x, CALL_Y});
}

void CatManager::EggReadyJump() {
    for (const auto& cat : CatModels) {
        const auto egg = cat->CatEggModel();
        // Cats past the egg stage give null here. An egg with all three taps is hatching, and a
        // hop would disturb that.
        if (egg && cat->catData->crackCount < CatEggModel::TAPS_TO_HATCH) egg->OnJump();
    }
}

void CatManager::CatAllJoy(std::optional<Cats> targetList, bool allReset) {
    constexpr std::array MOTIONS{CAT_STATUS::joy, CAT_STATUS::twinkle, CAT_STATUS::dance};
    // No list means all free cats, while an empty list means nobody. The motions go round: with
    // four cats they are joy, twinkle, dance and joy.
    const Cats cats = targetList ? *targetList : GetGrowCatList();
    for (size_t i = 0; i < cats.size(); ++i) Celebrate(cats[i], MOTIONS[i % MOTIONS.size()], allReset);
}

// Wishes

void CatManager::AutoShowCatBalloon(bool active) {
    _balloonEnumerator.Dispose();  // a cycle left running could never be stopped again
    if (active) _balloonEnumerator = Run(IAutoShowCatBalloon());
}

Task CatManager::IAutoShowCatBalloon() {
    bool hurry = false;  // the last cat was passed over
    for (;;) {
        // Normally two seconds lie between visits. After a cat that may not show a balloon, the
        // next one is tried in the very next frame, so the child does not wait for cats that have
        // nothing to say.
        co_await (hurry ? NextFrame() : Seconds(SECONDS_BETWEEN_WISHES));

        // Gathered anew each time, since cats take up and leave toys between two visits.
        const Cats cats = CatsThatMayWish();
        if (cats.size() < FEWEST_CATS_FOR_WISHES || _lastBalloonIndex >= cats.size()) continue;

        const Ref<CatModel> cat = cats[_lastBalloonIndex];
        if (!cat->ConfirmCanShowBalloon()) {
            hurry = true;
        } else if (const std::optional<TOY_TYPE> wish = DrawWish(cat)) {
            cat->CatModelPlayController()->ShowBallon(*wish);
            hurry = false;
        } else {
            // Nothing could be wished for, so the turn does not pass on: the same place in the
            // list draws again next time.
            continue;
        }
        // Wraps to the first cat after the last: with three cats, 2 is followed by 0.
        _lastBalloonIndex = (_lastBalloonIndex + 1) % cats.size();
    }
}

CatManager::Cats CatManager::CatsThatMayWish() const {
    Cats cats = GrownCats();
    std::erase_if(cats, [](const auto& cat) {
        return cat->IsActiveToy || cat->CatModelPlayController()->CatSpineController()->Stop;
    });
    return cats;
}

std::optional<TOY_TYPE> CatManager::DrawWish(Ref<CatModel> cat) {
    // The more games the child has, the more toys there are to wish for.
    const size_t games = UserControl::UserData().miniGameData.GameDictionary.size();
    // Each row adds up to 100, so the numbers read as percentages. RandomBalloonType turns a
    // position into a WishKind, so they must stand in the order of that enum.
    const WishWeights weights = games <= 2   ? WishWeights{20, 60, 20}
                                : games <= 4 ? WishWeights{20, 45, 35}
                                             : WishWeights{15, 35, 50};
    switch (RandomBalloonType(weights)) {
        case WishKind::Jelly: return TOY_TYPE::jelly;
        case WishKind::Game:
            // Pompitto never wishes for a game, and nobody does while the child has none. Like a
            // draw for a toy when no toy is vacant, this ends without a wish.
            if (cat->IsPompitto() || games == 0) break;
            return TOY_TYPE::game;
        case WishKind::Toy:
            if (const auto toy = ToyManager::Instance()->GetVacancyToyItem()) {
                return GameData::Instance()->GetDBToyData(toy->id).ToyType;
            }
    }
    return std::nullopt;
}

CatManager::WishKind CatManager::RandomBalloonType(const WishWeights& value) {
    // Lays the weights end to end and finds the stretch the draw falls in. With 20, 45, 35 and a
    // random value of 0.5 the draw is 50: not below 20, so 30 remain; 30 is below 45, which gives
    // kind 1.
    float draw = std::accumulate(value.begin(), value.end(), 0) * Random::Value();
    for (size_t kind = 0; kind < value.size(); ++kind) {
        if (draw < value[kind]) return static_cast<WishKind>(kind);
        draw -= value[kind];
    }
    // Reached when no stretch matched, for example if the draw equals the full sum or all weights
    // are zero.
    return WishKind::Jelly;
}

}  // namespace Tuvani::Velvetpaw
