/*
 * Answers what a player would see of an object and whether a tap would reach it. Positions start
 * as world points, pass through the object's canvas or a camera, and are flipped to count from the
 * top left. That screen point then decides both whether the object is shown and where the UI is
 * probed for something covering it. Inspect gathers the answers into a Sighting, and Summary turns
 * one into a line of text.
 */
#include "drive/inspector.h"

#include <cxxabi.h>

#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_player.h"
#include "engine/text/lettering.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

namespace drive {
namespace {

using namespace engine;

/// The main camera, unless only another one shows the object's layer.
Ref<Camera> CameraOf(const SceneObject& object) {
    const auto sees = [&](Ref<Camera> camera) { return camera && camera->cullingMask.Contains(object.GetLayer()); };
    if (sees(Camera::Main())) return Camera::Main();
    const auto cameras = Camera::All();
    const auto other = std::ranges::find_if(cameras, sees);
    // With no camera for the layer, the main one still gives a point, and it may be null; Project
    // allows for that.
    return other != cameras.end() ? *other : Camera::Main();
}

Vec2 Project(Ref<Camera> camera, Vec2 world) {
    // Without a camera the world's origin is taken as the middle of the screen: 640,360 at 1280 x
    // 720.
    return FlipY(camera ? camera->WorldToScreenPoint(world) : Screen::Size() * 0.5f + world * PIXELS_PER_UNIT);
}

// The middle of the touchable area is preferred, since an object's own position may lie outside
// it. Disabled colliders are used only when no collider is enabled.
Vec2 WorldCentreOf(const SceneObject& object) {
    if (const auto rectangle = object.GetComponent<RectTransform>()) return rectangle->WorldRect().Center();
    const auto colliders = object.GetComponents<Collider>();
    if (colliders.empty()) return object.Position();
    const auto enabled = std::ranges::find_if(colliders, [](Ref<Collider> collider) { return collider->IsEnabled(); });
    return (enabled != colliders.end() ? *enabled : colliders.front())->Bounds().Center();
}

std::optional<std::string> PictureOf(const SceneObject& object) {
    if (const auto sprite = object.GetComponent<Sprite>(); sprite && sprite->picture) return sprite->picture.Name();
    if (const auto image = object.GetComponent<Image>(); image && image->picture) return image->picture.Name();
    return std::nullopt;
}

// Children count too, because a button's touches may be taken by a picture below it.
bool TakesUiTouches(const SceneObject& object) {
    return std::ranges::any_of(object.GetComponentsInChildren<Graphic>(),
                               [](Ref<Graphic> graphic) { return graphic->raycastTarget; });
}

}  // namespace

std::string ClassName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    std::string name = full ? full.get() : type.name();
    // Template arguments go first, as they may hold colons: "a::Box<b::Item>" becomes "a::Box",
    // then "Box". Without a colon rfind gives npos, and adding 1 wraps to 0, which keeps the whole
    // name.
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

std::optional<std::string> TextOf(const SceneObject& object) {
    if (const auto lettering = object.GetComponent<Lettering>()) return lettering->text;
    return std::nullopt;
}

// Its own inverse, so it converts in both directions.
Vec2 FlipY(Vec2 screen) { return {screen.x, Screen::Height() - screen.y}; }

Vec2 WorldToScreen(Vec2 world) { return Project(Camera::Main(), world); }

Vec2 ScreenPointOf(const SceneObject& object) {
    const Vec2 centre = WorldCentreOf(object);
    if (const auto canvas = object.GetComponentInParent<Canvas>()) return FlipY(canvas->WorldToScreen(centre));
    return Project(CameraOf(object), centre);
}

bool IsUi(const SceneObject& object) {
    // An object with a collider counts as part of the world, even if it has a RectTransform.
    return object.GetComponent<RectTransform>() && !object.GetComponent<Collider>();
}

bool IsShown(const SceneObject& object) {
    // A determinant of 0 means the object is scaled to nothing along some axis, so it covers no
    // area.
    if (!object.IsActiveInHierarchy() || object.WorldMatrix().Determinant() == 0) return false;
    // The centre decides: an object half in view whose centre is outside the screen is not shown.
    return CanvasGroup::Of(object).alpha > 0 && Rect{{0, 0}, Screen::Size()}.Contains(ScreenPointOf(object));
}

// Gives an empty string when nothing stands in the way, else a phrase that completes a failure's
// text.
std::string ObstacleToTapping(SceneObject& object) {
    // A tap on a button's label or icon is a tap on the button.
    const auto control = object.GetComponentInParent<Selectable>();
    const Ref<SceneObject> target = control ? control->Object() : Ref(&object);
    if (IsUi(object)) {
        // UI that takes no touches, such as a plain label, has no hit of its own to look for, so
        // no obstacle is reported.
        if (!TakesUiTouches(*target)) return {};
        if (control && !control->IsInteractable()) return "it is not interactable";
        if (!EventSystem::IsEnabled()) return "the UI's input is switched off";
    }
    // ScreenPointOf counts from the top, so the point is flipped back for the raycast.
    const Ref<SceneObject> hit = EventSystem::Raycast(FlipY(ScreenPointOf(object)));
    // Hitting no UI leaves the way free to an object in the world, but means a UI object was not
    // reached.
    if (!hit) return IsUi(object) ? "it is masked, or lets touches through" : "";
    return hit->IsBelow(target) ? "" : fmt::format("it is covered by \"{}\"", hit->Path());
}

Sighting Inspect(SceneObject& object) {
    Sighting sighting{.object = &object,
                      .path = object.Path(),
                      .world = object.Position(),
                      .screen = ScreenPointOf(object),
                      .shown = IsShown(object),
                      .text = TextOf(object),
                      .sprite = PictureOf(object)};
    for (const auto& component : object.ComponentList()) {
        // Through a reference, typeid gives the component's actual class and not the base class.
        const Component& instance = *component;
        sighting.components.push_back(ClassName(typeid(instance)));
    }
    if (const auto skeleton = object.GetComponent<SkeletonPlayer>(); skeleton && skeleton->Data()) {
        sighting.skin = skeleton->SkinName();
        sighting.animation = skeleton->AnimationName();
        sighting.skeleton = skeleton->Data()->name;
    }
    return sighting;
}

std::string Summary(const Sighting& sighting) {
    std::string line = fmt::format("{} at {:.0f},{:.0f} [{}]", sighting.path, sighting.screen.x, sighting.screen.y,
                                   fmt::join(sighting.components, " "));
    if (sighting.text) line += fmt::format(" \"{}\"", *sighting.text);
    if (sighting.sprite) line += " " + *sighting.sprite;
    // Inspect sets the skin together with the animation, so testing one is enough to read both.
    if (sighting.animation) line += fmt::format(" {}:{}", *sighting.skin, *sighting.animation);
    return line;
}

}  // namespace drive
