/*
 * Runs an endless column by moving one content object and re-ordering its children. Each update
 * drifts the content, then compares its height with the count of items already wrapped and moves
 * end items round to match. A press stops the drift, a drag moves the content or hands an item out
 * through the select event, and a release starts the drift again. Input stays off while an item is
 * out, until it is handed back or deleted. Init has to run before SetupChild, which lays out by
 * the indexes it gives.
 */
#include "foundation/lists/d_loop_vertical_scroll_bar.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "foundation/common/d_common.h"
#include "foundation/guides/d_notouch_guide_child.h"
#include "foundation/input/input_manager.h"

namespace Zelva {
namespace {

constexpr float CELL_SIZE = 2.06f;
constexpr float CELL_GAP = 0.21f;
// One place in the column is 2.06 + 0.21 = 2.27 units high. Layout, wrapping and gap closing all
// count in it, so they stay in step.
constexpr float STEP = CELL_SIZE + CELL_GAP;
constexpr int FULL_COLUMN = 7;
constexpr int FEWEST_TO_SCROLL = 3;
constexpr float PULL_THAT_PICKS = 0.06f;  // units to the left in one drag step
constexpr float POP_SECONDS = 0.3f;
constexpr float HIDDEN_X = 5;

Ref<DNotouchGuideChild> GuideOf(Ref<UserInput> item) {
    // The guide is looked up on the item's parent and may be missing, which the callers test for.
    return item->Object()->Parent()->GetComponent<DNotouchGuideChild>();
}

}  // namespace

REGISTER_COMPONENT(DLoopVerticalScrollBar);
REGISTER_COMPONENT(DLoopVerticalScrollBarChild);

void DLoopVerticalScrollBarChild::Init(int index) {
    Index = index;
    // This is the size that OnVisible returns to, so the picture must not be in the middle of a
    // pop when Init runs.
    InitVisibleScale = VisibleTransform->LocalScale();
    Input = GetComponent<UserInput>();
}

void DLoopVerticalScrollBarChild::OnVisible(bool tween) {
    // A press may still be scaling Target; left running, that tween would overwrite the scale set
    // next.
    Tween::Kill(Target);
    Target->SetLocalScale(1);
    VisibleTransform->SetLocalScale(tween ? Vec2() : InitVisibleScale);
    VisibleTransform->SetActive(true);
    if (tween) DCommon::SetScale(VisibleTransform, InitVisibleScale.x, POP_SECONDS);
}

void DLoopVerticalScrollBarChild::SetVisibleScale(Vec2 scale) {
    VisibleTransform->SetLocalScale(InitVisibleScale = scale);
}

Vec2 DLoopVerticalScrollBarChild::GetBoundary() const {
    if (const auto sprite = VisibleTransform->GetComponent<Sprite>()) return sprite->Bounds().Size();
    if (const auto skeleton = VisibleTransform->GetComponent<SkeletonAnimation>())
        return DCommon::GetGraphicSize(skeleton);
    return {};
}

void DLoopVerticalScrollBar::Describe(Fields& fields) {
    fields("boundCollider", _boundCollider)("panel", _panel)("content", _content)("speed", _speed);
    fields("scrollSensitivity", _scrollSensitivity)("loopScrolling", _loopScrolling)("isScrolling", _isScrolling);
    fields("block", _block)("OnPressSoundKey", OnPressSoundKey)("SelectDeleteOffset", SelectDeleteOffset);
}

void DLoopVerticalScrollBar::Init() {
    _isHide = false;
    _initContentPosition = _content->LocalPosition();
    OnSelectEventHandler.RemoveAll();
    Childs = _content->GetComponentsInChildren<DLoopVerticalScrollBarChild>();
    for (int index = 0; const Child& child : Childs) child->Init(index++);
}

void DLoopVerticalScrollBar::SetupChild() {
    for (const Child& child : Childs) {
        // Item 0 lies at the content's origin and the rest hang below it: item 3 is at -6.81.
        child->Object()->SetLocalPosition({0, -STEP * child->Index});
        child->Input->RemoveAllListeners();
        child->Input->onPress.Add(this, &DLoopVerticalScrollBar::OnPress);
        child->Input->onDrag.Add(this, &DLoopVerticalScrollBar::OnDrag);
        child->Input->onRelease.Add(this, &DLoopVerticalScrollBar::OnRelease);
    }
}

void DLoopVerticalScrollBar::Show(std::string_view soundKey) {
    _panel->SetActive(true);
    SetInteraction(false);
    DCommon::Tween_Object_Show(_panel, soundKey, {this, [this] {
                                                      SetInteraction(true);
                                                      _isScrolling = true;
                                                  }});
}

void DLoopVerticalScrollBar::Hide(std::string soundKey, Action onendCallback) {
    // From here on an item handed back by OnDeselectChild no longer turns the input on. Init
    // clears the flag.
    _isHide = true;
    SetInteraction(false);
    Run(SlideOut(std::move(soundKey), onendCallback));
}

Task DLoopVerticalScrollBar::SlideOut(std::string soundKey, Action onendCallback) {
    co_await Until([this] { return !_block; });
    DCommon::Tween_Object_Hide(_panel, soundKey, HIDDEN_X, {this, [this, onendCallback] {
                                                                // Release comes after the caller's callback, so a
                                                                // panel that the callback switched on would be
                                                                // switched off again.
                                                                onendCallback();
                                                                Release();
                                                            }});
}

void DLoopVerticalScrollBar::Release() {
    Object()->SetActive(false);
    _panel->SetActive(false);
}

void DLoopVerticalScrollBar::SetInteraction(bool active) {
    // While _block is set, input can be turned off but not on.
    if (active && _block) return;
    for (const Child& child : Childs) child->Input->SetInteractable(active);
}

// With fewer than three items the column neither drifts, wraps nor follows a drag, but an item can
// still be pulled out.
bool DLoopVerticalScrollBar::CanScroll() const { return _loopScrolling && _content->ChildCount() >= FEWEST_TO_SCROLL; }

void DLoopVerticalScrollBar::Update() {
    if (!CanScroll()) return;
    if (_isScrolling && !_block) UpdateMove();
    UpdateSlotMatch(_content->Position().y);
}

void DLoopVerticalScrollBar::MoveContent(float distance) {
    _content->Translate(Rotated({0, distance}, _content->Rotation()));
}

void DLoopVerticalScrollBar::UpdateMove() { MoveContent(_speed * Time::Delta()); }

void DLoopVerticalScrollBar::UpdateSlotMatch(float criteria) {
    const float shift = SelectDeleteOffset * (FULL_COLUMN - _content->ChildCount());
    // Worked example with seven items, so no shift: a content y of 7 gives (7 - 4.54) / 2.27 =
    // 1.08, hence 1, and a y of 4 gives -0.24, hence -1. Cutting off the fraction instead would
    // turn -0.24 into 0 and make the span around zero two steps wide.
    const int target = static_cast<int>(std::floor((criteria - 2 * STEP - shift) / STEP));
    // _focusCount is the net number of items moved from the front to the back. The loops move one
    // item per pass, so a fast drag across several steps is caught up in one call.
    for (; _focusCount > target; --_focusCount) SetAsLastToFirst();
    for (; _focusCount < target; ++_focusCount) SetAsFirstToLast();
}

void DLoopVerticalScrollBar::SetAsLastToFirst() {
    const auto last = _content->Child(_content->ChildCount() - 1);
    // The place is taken from the present first child, so it has to be read before the order
    // changes.
    last->SetPosition(_content->Child(0)->Position() + Vec2(0, STEP));
    last->SetAsFirstSibling();
}

void DLoopVerticalScrollBar::SetAsFirstToLast() {
    const auto first = _content->Child(0);
    first->SetPosition(_content->Child(_content->ChildCount() - 1)->Position() - Vec2(0, STEP));
    first->SetAsLastSibling();
}

DLoopVerticalScrollBar::Child DLoopVerticalScrollBar::GetLoopVerticalScrollBarChild(Ref<SceneObject> transform) {
    return transform->GetComponent<DLoopVerticalScrollBarChild>();
}

void DLoopVerticalScrollBar::OnPress(Ref<UserInput> userInput) {
    if (const auto guide = GuideOf(userInput)) {
        Log::Debug("        - stop");
        guide->Stop();
    }
    DCommon::PlaySound(OnPressSoundKey);
    DCommon::SetScale(GetLoopVerticalScrollBarChild(userInput->Object())->Target, 1.1f, POP_SECONDS);
    _prevPosition = InputManager::Instance()->GetInputWorldPosition2d();
    _isScrolling = false;
}

void DLoopVerticalScrollBar::OnDrag(Ref<UserInput> userInput) {
    const Vec2 finger = InputManager::Instance()->GetInputWorldPosition2d();
    const Vec2 delta = _prevPosition - finger;
    // The difference is previous minus finger, so a move to the left is positive: from x 1.0 to
    // 0.9 gives 0.1, which passes 0.06 and picks the item if the vertical move is smaller.
    if (delta.x > PULL_THAT_PICKS && delta.x > std::abs(delta.y) &&
        DCommon::ContainsHandPosition(_boundCollider, finger)) {
        OnSelectChild(GetLoopVerticalScrollBarChild(userInput->Object()));
    }
    // A column that cannot scroll leaves _prevPosition at the press, so there the pull is measured
    // from the press and not from the last step.
    if (!CanScroll()) return;
    // The sign turns the difference back into the finger's direction: a finger going up 0.1 lifts
    // the content by 0.1 times the sensitivity.
    MoveContent(-delta.y * _scrollSensitivity);
    _prevPosition = finger;
}

void DLoopVerticalScrollBar::OnRelease(Ref<UserInput> userInput) {
    if (const auto guide = GuideOf(userInput)) {
        Log::Debug("        - play");
        guide->Play();
    }
    DCommon::SetScale(GetLoopVerticalScrollBarChild(userInput->Object())->Target, 1, POP_SECONDS);
    _isScrolling = true;
}

void DLoopVerticalScrollBar::OnSelectChild(Child child) {
    child->Target->SetLocalScale(1);
    child->OffVisible();
    SetInteraction(false);
    // This comes last because a listener may hand the item back at once, and the lines above would
    // then undo that.
    OnSelectEventHandler.Invoke(child);
}

void DLoopVerticalScrollBar::OnDeselectChild(Child child, bool tween) {
    child->OnVisible(tween);
    if (!_isHide) SetInteraction(true);
    _isScrolling = true;
}

void DLoopVerticalScrollBar::OnDeleteChild(Child child) {
    const Ref<SceneObject> item = child->Object();
    std::erase(Childs, child);
    Destroy(item);
    // When the top item goes, its height is passed on so that the others move up into its place;
    // otherwise the first item stays put. Wrapping is off until the gap is closed, and its old
    // setting travels along to be restored.
    Run(CloseGap(item->SiblingIndex() == 0 ? std::optional(item->LocalPosition().y) : std::nullopt,
                 std::exchange(_loopScrolling, false)));
}

Task DLoopVerticalScrollBar::CloseGap(std::optional<float> deletedTopY, bool loopScrolling) {
    // The wait comes before the children are counted, since a destroyed item may not leave the
    // content at once.
    co_await Frames(2);
    const bool stillScrolls = _content->ChildCount() >= FEWEST_TO_SCROLL;
    if (!stillScrolls) _content->SetLocalPosition(_initContentPosition);
    // A column too short to scroll is set out from a fixed top: -(1.03 + 0.21) = -1.24, with the
    // second item at -3.51.
    const float topY =
        stillScrolls ? deletedTopY.value_or(_content->Child(0)->LocalPosition().y) : -(CELL_SIZE * 0.5f + CELL_GAP);
    // Places follow the sibling order and not Index, because wrapping changes which item is on
    // top.
    for (int place = 0; const auto& item : _content->Children()) Tween::LocalMoveY(item, topY - STEP * place++, 0.5f);

    // The moves take half a second. Wrapping comes back only after them, or it would set positions
    // that the tweens overwrite.
    co_await Seconds(1);
    SetInteraction(true);
    _isScrolling |= stillScrolls;
    _loopScrolling = loopScrolling;
}

}  // namespace Zelva
