/*
 * Seats a cat and then leaves for another scene through a chain of callbacks: the jump ends, the
 * camera arrives, the focus effect calls back, and EnterScene switches. The screen stays blocked
 * from OnPlay until EnterScene closes the block, so each link must call the next.
 */
#include "toys/doors/toy_interaction_scene_change.h"

#include "hud/absolute_ui.h"
#include "hud/d_ui_manager.h"
#include "hud/ui_manager.h"
#include "services/sound/sound_manager.h"
#include "world/cats/cat_model.h"
#include "world/content_select_manager.h"
#include "world/touch/content_select_touch_manager.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(ToyInteractionSceneChange);

void ToyInteractionSceneChange::Describe(Fields& fields) {
    ToyInteraction::Describe(fields);
    fields("sceneName", sceneName);
}

void ToyInteractionSceneChange::OnPlay(Ref<CatModel> cat) {
    const int seat = InputPivot(cat);
    // Turned away before dragging is switched off or the screen blocked, as nothing later would
    // undo that.
    if (seat < 0) return cat->QuitToy();

    ContentSelectTouchManager::Instance()->SetDrag(false);
    UIManager::Instance()->CreateBlock(true);
    UIManager::Instance()->UI_PopupClose();
    cat->SetSortingOrder(ContentSelectManager::TransparencySortIndex + 1);
    cat->Object()->SetParent(_pivots[seat]);
    CatSetup(cat);
    // Not through Board, whose way ends when the cat is stopped: the screen is blocked until this has run to its end.
    Tween::Jump(cat->Object(), _pivots[seat]->Position(), 1, 1, 0.5f).OnComplete(this, [this, cat] {
        CharacterFlip(cat);
        ToyAnimationPlay();
        CatAnimationPlay(cat);
        UIManager::Instance()->AbsoluteUI->AllParticleStop();
        const Action onArrival{this, [this, cat] { FocusOn(cat); }};
        ContentSelectTouchManager::Instance()->SetCameraMove(cat->Object()->Position(), onArrival, 0.5f);
    });
}

void ToyInteractionSceneChange::FocusOn(Ref<CatModel> cat) {
    // Only the cat's type is carried on, by value, so EnterScene does not need the cat itself.
    DUIManager::Instance()->FocusUIInContent("contents_2_dressroom_open", cat->Object()->Position(),
                                             {this, [this, guest = cat->Type()] { EnterScene(guest); }});
}

void ToyInteractionSceneChange::EnterScene(CAT_TYPE guest) {
    Tween::KillAll();
    SoundManager::Instance()->StopAll();
    const auto manager = ContentSelectManager::Instance();
    // Set before SceneChange, since this record tells the other side which cat came;
    // DressRoomLight::Play reads its CatType.
    manager->SceneChangeData.SetType(guest, ToyType(), SCENE_TYPE::toy);
    manager->SceneChange(sceneName);
    UIManager::Instance()->CloseBlock();
}

}  // namespace Tuvani::Velvetpaw
