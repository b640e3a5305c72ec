#pragma once

#include "engine/tween/tween.h"
#include "foundation/library.h"

namespace engine {
class Sprite;
}

/// The motions that the whole game shares. An empty sound key plays nothing.
namespace Zelva::DCommon {

void PlaySound(std::string_view soundKey);

/// Calls back after some real time. Only Tween::KillAll, or the owner's death, drops it.
void DelayCallback(float time, Action callback);

/// The standard pop of buttons, balloons and icons.
Tween SetScale(Ref<SceneObject> trans, float value, float duration, Action onendCallback = {});
/// To 1.2 times its present size.
void SetScaleRelative(Ref<SceneObject> trans, float duration, Action onendCallback = {});
/// A squash around the scale `ratio`, there and back.
void Tween_Object_Scaling(Ref<SceneObject> tr, float ratio, float delay, float duration, Action endCallback = {});
/// A shake of the head: sideways, or about its pivot.
Sequence Tween_Object_Failed_Width(Ref<SceneObject> transform, float x, int loopcount, float duration);
Sequence Tween_Object_Failed_Angle(Ref<SceneObject> transform, float angle, float duration);
/// Hops back to a local position, and takes no touch on the way.
void Tween_Object_Reset(Ref<SceneObject> tr, std::string_view soundKey, Vec2 position, Action onendCallback,
                        float duration);

/// Slides, a second each: to local x 0 after a pause, in from x, and away to posX.
void Tween_Object_Show(Ref<SceneObject> transform, std::string_view soundKey, Action onendCallback = {},
                       float interval = 0);
void Tween_Object_ShowFrom(Ref<SceneObject> transform, std::string_view soundKey, float x, Action endCallback = {});
void Tween_Object_Hide(Ref<SceneObject> transform, std::string_view soundKey, float posX, Action onendCallback = {});
/// Grows to scale 1, or with `from`, from nothing to its present scale.
void Tween_Popup_Show(Ref<SceneObject> transform, std::string_view soundKey, Action onendCallback = {},
                      bool from = false);
void Tween_Popup_Hide(Ref<SceneObject> transform, std::string_view soundKey, Action onendCallback = {});

/// Pulses after every pause of `interval`, for ever.
Sequence Tween_TouchGuide_Wait_Scale(Ref<SceneObject> trans, std::string soundKey, Action onStartCallback, float scale,
                                     float interval);
/// Pulses once.
Sequence Tween_TouchGuideChild_Wait_Scale(Ref<SceneObject> trans, std::string soundKey, Action onStartCallback,
                                          Action onEndCallback, float scale);
/// Hidden for `delay`, shown for four seconds, for ever.
Sequence Tween_Guide_GameObjectActiveToggle(Ref<SceneObject> go, std::string soundkey, float delay,
                                            Action startCallback = {});
/// Switches between the opacities `interval` and twice that, every half second.
Sequence Tween_Spriterenderer_Blink(Ref<Sprite> sr, std::string soundKey, float interval);
/// Bobs between local y 0 and `endValue`, for ever.
Tween Tween_DOONGDOONG(Ref<SceneObject> tr, float endValue, float duration);

void SetFloatTween(float value, float end, float duration, Callback<float> onvaluechanged, Action onCompleted = {});
void ReleaseSequnce(Sequence sequence);

}  // namespace Zelva::DCommon
