#pragma once

#include "engine/tween/tween.h"
#include "foundation/library.h"

namespace engine {
class Image;
}

namespace Zelva {

/// A veil of one colour over the whole screen.
class Fade : public Component {
public:
    /// Keeps the opacity.
    void SetColor(Color color);
    void SetAlpha(float alpha);
    Tween Change(float fadeValue, float fadeDuration, Ease easeType, Action endCallback = {});
    /// Ends every change, and leaves the veil clear.
    void Clear();

private:
    void Awake() override;

    Ref<Image> _image;
};

/// Copies a template to the back of an effect canvas, and stretches it over the screen.
Ref<SceneObject> CreateScreenEffect(std::string_view path, Ref<SceneObject> canvas);

}  // namespace Zelva
