/*
 * Handles the child's touch on the balloon and the change of world. Swell marks a press and locks
 * other touches, and LetGo unlocks them and, if the finger is still on the balloon, travels
 * without a cat. PrepareTravel must come before Travel, since it fills the record that the next
 * scene reads; a boarding cat uses the same pair.
 */
#include "world/balloon/toy_item_air_balloon.h"

#include "data/saved/user_data.h"
#include "data/user_control.h"
#include "foundation/common/d_common.h"
#include "foundation/input/input_manager.h"
#include "foundation/input/user_input.h"
#include "foundation/scenes/d_scene_load_manager.h"
#include "hud/ui_manager.h"
#include "world/content_select_manager.h"
#include "world/current_world.h"
#include "world/touch/content_select_touch_manager.h"
#include "world/touch/touch_object.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(ToyItemAirBalloon);

void ToyItemAirBalloon::Init() {
    // Init can be called again at any refresh; a second pass would free the seats during a ride.
    if (std::exchange(_isInitialized, true)) return;
    InitSeats();
    // With the garden still shut, the touch is not connected, and a later Init returns early;
    // SetUserInput then has to be called separately.
    if (UserControl::UserData().ContentSelectData.OutSideOpen) SetUserInput();
}

void ToyItemAirBalloon::SetUserInput() {
    DCommon::AllRelease(_userInput);
    _userInput->onPress.Add(this, &ToyItemAirBalloon::Swell);
    _userInput->onRelease.Add(this, &ToyItemAirBalloon::LetGo);
}

void ToyItemAirBalloon::Swell() {
    // A child who reaches for a cat in front of the basket does not mean to leave.
    _isPressed = !ContentSelectTouchManager::Instance()->LiftAt(InputManager::Instance()->GetInputWorldPosition());
    if (!_isPressed) return;
    Tween::Kill(Object());
    DCommon::SetScale(Object(), 1.05f, 0.3f);
    ContentSelectManager::Instance()->SetTouchInteraction(false);
}

void ToyItemAirBalloon::LetGo() {
    // A press that went to a cat locked nothing, so its release must unlock nothing.
    if (!std::exchange(_isPressed, false)) return;
    ContentSelectManager::Instance()->SetTouchInteraction(true);
    // Sliding off the balloon before letting go cancels the trip: it returns to its size without
    // the squash.
    const bool tapped = IsTouchInside();
    SpringBack(tapped);
    if (!tapped) return;
    // With none as passenger, the balloon leaves empty. This locks the touches that were freed
    // just above.
    PrepareTravel(CAT_TYPE::none);
    Travel();
}

void ToyItemAirBalloon::PrepareTravel(CAT_TYPE passenger) {
    const auto worlds = ContentSelectManager::Instance();
    worlds->SceneChangeData.SetType(passenger, mapToy, SCENE_TYPE::toy);
    worlds->SetInteraction(false);
    UIManager::Instance()->SetInteractionCanvasGroupAll(false);
}

void ToyItemAirBalloon::Travel() {
    DSceneLoadManager::Instance()->SceneLoad(WorldSceneName(IsInHouse() ? GARDEN_WORLD : HOUSE_WORLD), false,
                                             ScreenEffectType::Balloon);
}

}  // namespace Tuvani::Velvetpaw
