/*
 * Drives a simulated finger over a canvas built from text. BuildCanvas must come before Get, which
 * searches the canvas it stored. Press, Slide and Lift share the finger's last position, so a
 * slide goes on from where the previous step ended and a lift happens there. They also run frames
 * themselves, so the UI has handled the input when they return.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

/// A main camera, a canvas on it, and a finger. The screen is 1280 x 720, so a canvas pixel is a screen pixel.
class UiTest : public EngineTest {
protected:
    using Vec2 = engine::Vec2;
    static constexpr Vec2 MIDDLE{640, 360};

    void BuildCanvas(const std::string& children) {
        _canvas = Build("{components: {Canvas: {mainCamera: true}}, children: [" + children + "]}");
        RunFrames();
    }

    template <class T = engine::RectTransform>
    engine::Ref<T> Get(std::string_view path) const {
        // The path must lead to an object, as the result of Find is used unchecked.
        return _canvas->Find(path)->GetComponent<T>();
    }

    void Press(Vec2 point) {
        engine::InputFeed::FingerDown(_finger = point);
        RunFrames();
    }

    void Slide(Vec2 by, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Equal steps, one per frame: a slide by {30, 0} over 3 frames moves 10 pixels in
            // each.
            engine::InputFeed::FingerMove(_finger += by / Vec2(frames));
            RunFrames();
        }
    }

    void Lift() {
        engine::InputFeed::FingerUp(_finger);
        RunFrames(2);
    }

    void Tap(Vec2 point) {
        Press(point);
        Lift();
    }

    static testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance = 0.01f) {
        if (engine::Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it is " << actual.x << ", " << actual.y;
    }

    engine::Ref<engine::Camera> _camera =
        Build("{tag: MainCamera, components: {Camera: {}}}")->GetComponent<engine::Camera>();
    engine::Ref<engine::SceneObject> _canvas;
    Vec2 _finger{};
};
