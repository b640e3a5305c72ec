// The moments in which the house steps back and one thing takes the screen.

#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/tween/tween.h"
#include "foundation/effects/d_effect_manager.h"
#include "foundation/input/input_manager.h"
#include "foundation/resolution/camera_auto_aspect.h"
#include "hud/absolute_ui.h"
#include "hud/ui_manager.h"
#include "services/sound/extension.h"
#include "toys/hidden/toy_item_ball_machine.h"
#include "toys/hidden/toy_item_hidden_showcase.h"
#include "toys/kitchen/toy_item_kitchen.h"
#include "toys/toy_manager.h"
#include "world/cats/cat_manager.h"
#include "world/cats/cat_model.h"
#include "world/content_select_manager.h"
#include "world/hidden/hidden_ball_machine.h"
#include "world/hidden/hidden_showcase.h"
#include "world/house/content_select_inside.h"
#include "world/litter/garbage_manager.h"
#include "world/touch/content_select_touch_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

/// Where the camera stands for a close-up, and half the height that it shows.
struct CloseUp {
    Vec2 position;
    float size;
};

// A size of 2 shows 4 units from top to bottom.
constexpr CloseUp KITCHEN_VIEW{{22.83f, 1.18f}, 2};
constexpr CloseUp SHOWCASE_VIEW{{2.12f, 1.37f}, 2.1f};
constexpr float ZOOM_SECONDS = 0.5f;

constexpr int PANEL_ORDER = 910;
constexpr Vec2 BOX_ON_SHOW{2.5f, -2};  // from the middle of the view, to either side
constexpr float BOX_SCALE = 1.5f;
constexpr float BOX_PULSE = 1.8f;
constexpr float BOX_PULSE_SECONDS = 0.5f;
constexpr float BOXES_SHOWN_SECONDS = 2;
constexpr Vec2 HIDDEN_TOYS_VIEW{0.7f, 0};

// The cast is not checked here, and the callers use the result at once, so the toy they ask for
// must be in the house.
template <class T>
Ref<T> Toy(TOY_TYPE type) {
    return ToyManager::Instance()->GetToyItem(type).As<T>();
}

Ref<AbsoluteUI> Hud() { return UIManager::Instance()->AbsoluteUI; }

// While this is on, the camera is refreshed on each update, which would work against a zoom.
// ZoomIn turns it off, and ThawWorld turns it on again after the way back.
void SetAutoAspect(bool active) { Camera::Main()->GetComponent<CameraAutoAspect>()->isRefreshPerUpdate = active; }

void SetWorldTouch(bool active) {
    ContentSelectManager::Instance()->SetTouchInteraction(active);
    ContentSelectTouchManager::Instance()->SetCameraActive(active);
}

void SetCanvasTouch(bool active) {
    const auto ui = UIManager::Instance();
    ui->SetInteractionCanvasGroup(ui->WorldCanvasGroup(), active);
    ui->SetInteractionCanvasGroup(ui->UICanvasGroup(), active);
}

void SetToyTouch(bool active) {
    ToyManager::Instance()->DecoInterction(active);
    ToyManager::Instance()->ToyInteraction(active);
}

// Hides and stops all cats but `except`. ShowCats undoes the hiding only; the stop needs
// ResumeCats.
void HideCats(CAT_TYPE except = CAT_TYPE::none) {
    const auto cats = CatManager::Instance();
    cats->CatBalloonHideAll();
    cats->AutoShowCatBalloon(false);
    cats->CatFadeHide(except);
    cats->CatStop(except, true);
    cats->CatColiisionOn(false);
}

// Lifts the stop laid by HideCats and must be given the same exception. It is apart from ShowCats
// so that cats can move again while the view is still returning and they are not yet shown.
void ResumeCats(CAT_TYPE except = CAT_TYPE::none) { CatManager::Instance()->CatStop(except, false); }

void ShowCats() {
    const auto cats = CatManager::Instance();
    cats->AutoShowCatBalloon(true);
    cats->CatFadeShow();
    cats->CatColiisionOn(true);
}

void FreezeWorld(CAT_TYPE except = CAT_TYPE::none) {
    SetWorldTouch(false);
    ToyManager::Instance()->SetToysOnOffer(false);  // a tap meant for the view must not buy a toy at its edge
    HideCats(except);
}

// Undoes FreezeWorld except for the stopped cats, which the callers resume themselves. It also
// restores the automatic aspect, which ZoomIn and not FreezeWorld switched off.
void ThawWorld() {
    SetAutoAspect(true);
    SetWorldTouch(true);
    ToyManager::Instance()->SetToysOnOffer(true);
    ShowCats();
}

void ZoomIn(const CloseUp& view, Action onCompleted) {
    SetAutoAspect(false);
    Tween::Move(Camera::Main()->Object(), view.position, ZOOM_SECONDS);
    // Both tweens take the same time, and only this one carries the callback, so it runs once,
    // with the camera in place.
    Tween::OrthoSize(Camera::Main(), view.size, ZOOM_SECONDS).OnComplete(onCompleted);
}

/// A gift box that has left its toy to be shown off over the dimmed house.
class LiftedBox {
public:
    // The parent, the place among its children and the local position are noted before the body
    // moves the box to the panel. JumpHome needs all three to put it back.
    LiftedBox(Ref<SceneObject> box, Ref<SceneObject> panel, Vec2 position)
        : _box(box), _parent(box->Parent()), _siblingIndex(box->SiblingIndex()), _home(box->LocalPosition()) {
        box->SetParent(panel, Keep::Local);
        box->SetPosition(position);
        _rays = PlayEffect("contents_select/18_full_center", position + Vec2(0, 1));
        _rays->SetParent(panel);
        Tween::Scale(box, BOX_SCALE, BOX_PULSE_SECONDS).OnComplete(box, [box] {
            // Starts when the box has grown to 1.5, so the loop swings between 1.5 and 1.8.
            Tween::Scale(box, BOX_PULSE, BOX_PULSE_SECONDS).SetLoops(-1, LoopType::Yoyo);
        });
    }

    Tween JumpHome() const {
        // The endless pulse has to end first, or it would fight the return to scale 1.
        Tween::Kill(_box);
        Destroy(_rays);
        // The parent comes before the index, which counts among that parent's children, and before
        // the jump, whose target is local to it.
        _box->SetParent(_parent);
        _box->SetSiblingIndex(_siblingIndex);
        Tween::Scale(_box, 1, 1);
        return Tween::LocalJump(_box, _home, 1, 1, 1);
    }

private:
    Ref<SceneObject> _box;
    Ref<SceneObject> _parent;
    Ref<SceneObject> _rays;
    int _siblingIndex;
    Vec2 _home;
};

}  // namespace

// Only the height and the size go back; x stays where the close-up left it. From the kitchen the
// camera goes from (22.83, 1.18) to (22.83, 0).
void ContentSelectInside::ZoomOut(Action onCompleted) {
    Tween::LocalMoveY(Camera::Main()->Object(), 0, ZOOM_SECONDS);
    Tween::OrthoSize(Camera::Main(), _camera_orthographicSize, ZOOM_SECONDS).OnComplete(onCompleted);
}

// The canvases take no touch during the zoom and wake when it ends, together with the check mode
// that sends the cat out. The cat in the kitchen is the one neither hidden nor stopped.
void ContentSelectInside::KitchenIn(Ref<CatModel> model, Action oncompleted) {
    UIManager::Instance()->UI_PopupClose();
    CatManager::Instance()->CatchAlloff(model);
    FreezeWorld(model->Type());
    SetCanvasTouch(false);
    ZoomIn(KITCHEN_VIEW, {this, [this, oncompleted] {
                              SetCanvasTouch(true);
                              Hud()->OnCheckMode({this, [] { Toy<ToyItemKitchen>(TOY_TYPE::kitchen)->CatOut(); }});
                              oncompleted();
                          }});
}

void ContentSelectInside::KitchenOut(Ref<CatModel> catModel) {
    // Must be the same cat that KitchenIn spared.
    ResumeCats(catModel->Type());
    Hud()->OffCheckMode();
    ZoomOut({this, [] {
                 // The cats are reset while still hidden, and ThawWorld then fades them in.
                 CatManager::Instance()->CatAllReset();
                 ThawWorld();
             }});
}

void ContentSelectInside::ShowHiddenShowcase() {
    // The block stays up until OpenShowcase closes it, so no tap lands during the zoom.
    UIManager::Instance()->CreateBlock(true);
    Hud()->GameAutoAlarmOff();
    SetToyTouch(false);
    DEffectManager::Instance()->ParticleAllDestroy();
    FreezeWorld();
    Extension::Play("hidden_zoom");
    ZoomIn(SHOWCASE_VIEW, {this, &ContentSelectInside::OpenShowcase});
}

void ContentSelectInside::OpenShowcase() {
    const auto showcase = Toy<ToyItemHiddenShowcase>(TOY_TYPE::showcase)->HiddenShowcase();
    showcase->Open();
    UIManager::Instance()->CloseBlock();
    Hud()->OnCheckMode({this, [this, showcase] {
                            // Check mode ends before the showcase closes, so its button cannot
                            // start the way back twice.
                            Hud()->OffCheckMode();
                            showcase->Close();
                            CloseHiddenShowcase();
                        }});
}

void ContentSelectInside::CloseHiddenShowcase() {
    ResumeCats();
    ZoomOut({this, [this] {
                 ThawWorld();
                 SetToyTouch(true);
                 Toy<ToyItemBallMachine>(TOY_TYPE::ballmachine)->ShowCoinTag(0);
                 Hud()->GameAutoAlarm();
                 // Sorted two frames later and not at once, after the changes above have been
                 // made.
                 Stream::AfterFrames(this, 2, [] { InputManager::Instance()->SortByZOrder(); });
             }});
}

// The first of two steps: this stills the house, and ShowBallMachine then brings the machine up.
// The camera does not zoom, so the way back has no ZoomOut either.
void ContentSelectInside::BallMachineReady() {
    FreezeWorld();
    GarbageManager::Instance()->SetInteraction(false);
    ToyManager::Instance()->ToyInteraction(false);
    Hud()->GameAutoAlarmOff();
}

void ContentSelectInside::ShowBallMachine() {
    // Loaded at the first showing and kept in the field for the later ones.
    if (!_instanceBallMachine) _instanceBallMachine = Resources::Template("Prefabs/ContentSelect/HiddenBallMachine");
    ToyManager::Instance()->DecoInterction(false);
    // As a child of the camera at local zero, the machine fills the middle of the view wherever
    // the camera stands.
    const auto machine = Instantiate(_instanceBallMachine, Camera::Main()->Object());
    machine->SetLocalPosition({0, 0});
    machine->GetComponent<HiddenBallMachine>()->Init();
    Hud()->ButtonHideAll();
    UIManager::Instance()->UI_PopupClose();
}

// The way back that also brings up the coin tag; ScreenBackBallMachine alone does not.
void ContentSelectInside::CloseBallMachine() {
    ScreenBackBallMachine();
    Toy<ToyItemBallMachine>(TOY_TYPE::ballmachine)->ShowCoinTag(1);
}

// Undoes both BallMachineReady and ShowBallMachine. SetToyTouch gives back the toys that the first
// switched off and the decorations that the second did.
void ContentSelectInside::ScreenBackBallMachine() {
    ResumeCats();
    ThawWorld();
    GarbageManager::Instance()->SetInteraction(true);
    Hud()->ButtonShowAll();
    SetToyTouch(true);
    Hud()->GameAutoAlarm();
}

void ContentSelectInside::HiddenAppear() { Run(CoHiddenAppear()); }

Task ContentSelectInside::CoHiddenAppear() {
    const auto ui = UIManager::Instance();
    const auto camera = Camera::Main()->Object();
    ui->CreateBlock(true);
    ui->UI_PopupClose();
    // Runs beside this task, so the boxes are made ready while the voice speaks. The wait below
    // ends when the subscription turns empty.
    const Subscription narration = Run(Extension::PlayAndWait("narr_kitten_67"));
    PlayEffect("contents_select/28_full_flutter", camera->Position(), "hidden_toy_cat_collection");

    // The order matters: FlyBoxesIn shows the first on the left and the last on the right.
    const std::vector toys{Toy<ToyItem>(TOY_TYPE::showcase), Toy<ToyItem>(TOY_TYPE::ballmachine)};
    for (const auto& toy : toys) {
        Tween::Kill(toy->BoxGiftParticle());
        toy->BoxGiftParticle()->SetActive(false);
        toy->BoxBounceLoop(false);
        // Running tweens are ended before the scale is set, or they would bring the box back into
        // view. From 0, LiftedBox lets it grow out of nothing.
        Tween::Kill(toy->BoxSpriterenderer()->Object());
        toy->BoxSpriterenderer()->Object()->SetLocalScale(0);
    }
    co_await NextFrame();
    co_await Until([narration] { return !narration; });

    const auto panel = SceneObject::Create("hiddenPanel", camera);
    panel->AddComponent<SortingGroup>()->sortingOrder = PANEL_ORDER;
    HideCats();
    ui->ShowDim();
    co_await FlyBoxesIn(toys, panel);

    Extension::Play("narr_kitten_68");
    for (const auto& toy : toys) {
        toy->Init();
        toy->BoxBounceLoop(true);
        toy->BoxGiftParticle()->SetActive(true);
        PlayEffect("contents_select/03_mini_spread_burst", toy->BoxSpriterenderer()->Object()->Position());
    }
    // By now the boxes hang on their own toys again. Destroyed any earlier, the panel would take
    // them along.
    Destroy(panel);
    ShowCats();
    ResumeCats();
    CatManager::Instance()->CatAllReset();
    ui->CloseBlock();
}

// The list is taken by value, as the coroutine goes on after its waits and must own what it uses.
Task ContentSelectInside::FlyBoxesIn(std::vector<Ref<ToyItem>> toys, Ref<SceneObject> panel) {
    const float middle = panel->Position().x;
    // With the panel at x 0.7, the boxes stand at -1.8 and 3.2.
    const LiftedBox left(toys.front()->BoxSpriterenderer()->Object(), panel, {middle - BOX_ON_SHOW.x, BOX_ON_SHOW.y});
    const LiftedBox right(toys.back()->BoxSpriterenderer()->Object(), panel, {middle + BOX_ON_SHOW.x, BOX_ON_SHOW.y});
    Extension::Play("hidden_box_appear");
    co_await Seconds(BOXES_SHOWN_SECONDS);

    // The panel hangs on the camera, so the boxes travel along. The wait below lasts as long as
    // the move.
    ContentSelectTouchManager::Instance()->SetCameraMove(HIDDEN_TOYS_VIEW, {}, 1);
    co_await Seconds(1);
    Extension::Play("hidden_box_land");
    UIManager::Instance()->CloseDim();
    // Both jumps take the same time, so waiting for the right one covers the left.
    left.JumpHome();
    co_await right.JumpHome();
}

}  // namespace Tuvani::Velvetpaw
