/*
 * Colours, fades and clears the one image that serves as the veil.
 */
#include "foundation/screen_effect/fade.h"

#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "foundation/common/geometry.h"

namespace Zelva {

REGISTER_COMPONENT(Fade);

void Fade::Awake() { _image = GetComponent<Image>(); }

void Fade::SetColor(Color color) { _image->color = color.WithAlpha(_image->color.a); }

void Fade::SetAlpha(float alpha) { _image->SetAlpha(alpha); }

Tween Fade::Change(float fadeValue, float fadeDuration, Ease easeType, Action endCallback) {
    return Tween::Fade(_image, fadeValue, fadeDuration).SetEase(easeType).OnComplete(endCallback);
}

void Fade::Clear() {
    // Killed first, because a tween still running would write its own alpha over the zero.
    Tween::Kill(_image);
    SetAlpha(0);
}

Ref<SceneObject> CreateScreenEffect(std::string_view path, Ref<SceneObject> canvas) {
    const auto effect = Instantiate(Resources::Template(path), canvas);
    // The first sibling is drawn first, so whatever else the canvas holds lies in front of the
    // effect.
    effect->SetAsFirstSibling();
    DCommon::Stretch(effect->GetComponent<RectTransform>());
    return effect;
}

}  // namespace Zelva
