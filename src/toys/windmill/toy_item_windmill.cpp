/*
 * Links the chairs to the wheel: chairs report cats coming and going, which switches the wheel's
 * collider, and the wheel calls OnStop when its slow time is up.
 */
#include "toys/windmill/toy_item_windmill.h"

#include "toys/toy_interaction.h"
#include "toys/windmill/toy_windmill_wheel.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(ToyItemWindmill);

void ToyItemWindmill::Describe(Fields& fields) {
    ToyItem::Describe(fields);
    fields("windmillWheel", windmillWheel);
}

void ToyItemWindmill::Init() {
    ToyItem::Init();
    windmillWheel->Reset();
}

void ToyItemWindmill::Idle() {
    ToyItem::Idle();
    // The wheel may still turn, but it takes no drags and counts no slow seconds.
    windmillWheel->SetActive(false);
}

void ToyItemWindmill::Release() {
    for (const auto& chair : _interactions) chair->Release();
}

void ToyItemWindmill::CatIn() { windmillWheel->SetActive(true); }

void ToyItemWindmill::CatOut() {
    if (IsEmptyAll()) Idle();
}

void ToyItemWindmill::OnStop() {
    Idle();
    for (const auto& chair : _interactions) chair->StopAll();
}

}  // namespace Tuvani::Velvetpaw
