/*
 * Passes an item that is pulled out of a looping column to one draggable copy, and gives it back
 * or removes it afterwards. Init connects the column and the copy; the column's select event then
 * starts each pull, placing the copy over the hidden picture and making it the input target. The
 * picked item is kept from that event on, so handing back, deleting and copying the picture all
 * need a selection first.
 */
#include "foundation/lists/d_loop_scroll_bar_user.h"

#include "engine/render/sprite.h"
#include "foundation/common/d_common.h"
#include "foundation/input/input_manager.h"

namespace Zelva {
namespace {

constexpr float RETURN_SECONDS = 0.3f;

}  // namespace

void DLoopScrollBarUser::Init() {
    _isInitialized = true;
    Object()->SetActive(true);
    BarInit();
}

void DLoopScrollBarUser::OnCompleted() {
    _isCompleted = true;
    Object()->SetActive(false);
}

void DLoopScrollBarUser::BarInit() {
    DCommon::AllRelease(_userInput);
    _userInput->SetActive(false);
    _userInput->onPress.Add(this, &DLoopScrollBarUser::OnPress);
    _userInput->onDrag.Add(this, &DLoopScrollBarUser::OnDrag);
    _userInput->onRelease.Add(this, &DLoopScrollBarUser::OnRelease);
    _userInput->SetInteractable(false);

    // The column numbers its items and drops its select listeners in Init, so dressing by Index
    // and adding the handler both have to come after it.
    _bar->Init();
    for (const auto& child : _bar->Childs) LoopChildIndex(child->Index);
    _bar->SetupChild();
    _bar->OnSelectEventHandler.Add(this, &DLoopScrollBarUser::OnSelectHandler);
}

void DLoopScrollBarUser::OnSelectHandler(Ref<DLoopVerticalScrollBarChild> child) {
    _selectItem = child;
    _userInput->Object()->SetPosition(child->VisibleTransform->Position());
    _userInput->Object()->SetLocalScale(_reset_size);
    _userInput->SetInteractable(true);
    _userInput->useClick = _userInput->useDrag = true;
    _userInput->SetActive(true);
    OnUserInputVisibleUpdate(child->Index);
    InputManager::Instance()->SetTarget(_userInput);
    // In a pull this runs inside the column's own drag, with the finger already down, so the
    // copy's press is passed on by hand.
    OnPress(_userInput);
    OnSelectEvent();
}

void DLoopScrollBarUser::OnDeselectUserInput(bool attach) {
    _userInput->SetInteractable(false);
    const Action giveBack(this, [this, attach] {
        _userInput->SetActive(false);
        _bar->OnDeselectChild(_selectItem, attach);
    });
    // A placed copy is hidden at once and the item pops up; otherwise the item reappears, without
    // a pop, only when the copy has flown back.
    if (attach) return giveBack();

    const Ref<SceneObject> copy = _userInput->Object();
    const Vec2 home = _selectItem->VisibleTransform->Position();
    DCommon::SetScale(copy, _selectItem->InitVisibleScale.x, RETURN_SECONDS);
    // The item's place is a world position, so it is turned into the frame of the copy's parent if
    // there is one.
    DCommon::Tween_Object_Reset(copy, "", copy->Parent() ? copy->Parent()->ToLocal(home) : home, giveBack,
                                RETURN_SECONDS);
}

void DLoopScrollBarUser::OnDeleteSelectBarItem() {
    _userInput->SetActive(false);
    _bar->OnDeleteChild(_selectItem);
}

Ref<SceneObject> DLoopScrollBarUser::CopyPicture() {
    const auto picture = Instantiate(_selectItem->VisibleTransform, Object());
    picture->SetLocalScale(1);
    picture->SetPosition(_userInput->Object()->Position());
    picture->GetComponent<Renderer>()->maskInteraction = MaskInteraction::None;
    // The column switched the source picture off before it raised the select event, so the copy
    // has to be switched on.
    picture->SetActive(true);
    return picture;
}

Ref<SkeletonAnimation> DLoopScrollBarUser::GetSelectVisibleSkeletonAnimation() {
    return CopyPicture()->GetComponent<SkeletonAnimation>();
}

Ref<Sprite> DLoopScrollBarUser::GetSelectVisibleSpriterenderer() {
    const auto picture = CopyPicture();
    picture->SetLocalRotation(0);
    return picture->GetComponent<Sprite>();
}

void DLoopScrollBarUser::UserInputColliderSizeRefresh() {
    const auto sprite = _userInput->GetComponent<Sprite>();
    _userInput->ModifyCollisionSize(sprite ? DCommon::GetSpriteSize(sprite->picture)
                                           : DCommon::GetGraphicSize(_userInput->GetComponent<SkeletonAnimation>()));
}

}  // namespace Zelva
