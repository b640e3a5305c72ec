/*
 * Closes a hole in a dark backdrop on a point: the mask shrinks in two stages while the backdrop,
 * drawn outside it, stays over the guide's own object.
 */
#include "foundation/guides/d_focus_out.h"

#include "engine/tween/tween.h"
#include "engine/ui/mask.h"
#include "foundation/pool/m_object_pool.h"

namespace Zelva {
namespace {

constexpr Vec2 WIDE_HOLE{3000, 3000};
constexpr Vec2 NARROW_HOLE{250, 250};
constexpr float SECONDS_A_STAGE = 0.7f;

}  // namespace

REGISTER_COMPONENT(DFocusOut);
REGISTER_COMPONENT(DFocusOutMaskUI);

void DFocusOutMaskUI::Awake() { Object()->GetComponentInParent<Mask>()->inverted = true; }

Ref<DFocusOut> DFocusOut::GetInstantiate(Ref<SceneObject> parent) {
    return MObjectPool::Spawn("UI/DFocusOut", parent)->GetComponent<DFocusOut>();
}

void DFocusOut::Start() { _back->GetRectTransform()->SetSize(GetComponent<RectTransform>()->Size() * 1.1f); }

void DFocusOut::OnFocus(Vec2 position, Action onendCallback) {
    _mask->GetRectTransform()->SetSizeDelta(WIDE_HOLE);
    _mask->Object()->SetPosition(position);
    // Set after the mask, because a backdrop that hangs below the mask moves along with it.
    _back->Object()->SetPosition(Object()->Position());
    // The hole goes from 3000 to 250 in 0.7 s and to nothing in another 0.7 s, so the callback
    // comes after 1.4 s.
    Sequence::Create(this)
        .Append(Tween::SizeDelta(_mask, NARROW_HOLE, SECONDS_A_STAGE))
        .Append(Tween::SizeDelta(_mask, {}, SECONDS_A_STAGE).SetEase(Ease::InBack))
        .OnComplete(onendCallback);
}

}  // namespace Zelva
