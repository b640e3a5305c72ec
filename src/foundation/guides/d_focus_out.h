#pragma once

#include "engine/ui/image.h"
#include "foundation/library.h"

namespace Zelva {

/// The spotlight's dark backdrop. It is drawn only outside the mask of its parent.
class DFocusOutMaskUI : public Image {
private:
    void Awake() override;
};

/// A spotlight that darkens the screen and closes on a point. The screen stays dark until its owner removes it.
class DFocusOut : public Component {
public:
    /// One from the pool.
    static Ref<DFocusOut> GetInstantiate(Ref<SceneObject> parent);

    void Describe(Fields& fields) override { fields("mask", _mask)("back", _back); }
    void OnFocus(Vec2 position, Action onendCallback = {});
    void OnFocusV2(Vec2 position, Action onendCallback = {}) { OnFocus(position, std::move(onendCallback)); }

private:
    void Start() override;

    Ref<Image> _mask;
    Ref<DFocusOutMaskUI> _back;
};

}  // namespace Zelva
