// Probes that a developer drops into a scene to watch one thing.

#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "foundation/input/d_touch_event_handler.h"

namespace Zelva {

/// Tints its tiled sprite blue, and scrolls it.
class ScrollingTest : public Component {
public:
    void Describe(Fields& fields) override { fields("scrollSpeed", scrollSpeed); }

private:
    void Start() override {
        spriteRenderer = GetComponent<Sprite>();
        originalOffset = spriteRenderer->offset;
        spriteRenderer->color = {0, 0, 1, 1};
    }

    void Update() override { spriteRenderer->offset.x = glm::fract(Time::Now() * scrollSpeed); }

    void OnDisable() override {
        if (spriteRenderer) spriteRenderer->offset = originalOffset;
    }

    float scrollSpeed = 0;  // tiles a second
    Ref<Sprite> spriteRenderer;
    Vec2 originalOffset;
};

/// Logs the width that its text would like.
class TextEllipsis : public Component {
private:
    void Start() override { textUI = GetComponent<Text>(); }

    void Update() override {
        if (textUI) Log::Debug("{}", textUI->PreferredWidth());
    }

    Ref<Text> textUI;
};

/// Marks an object; it does nothing.
class PlayerPrefsEditorUtility : public Component {};

/// Subscribes to presses for the rest of the run, as a place for a breakpoint.
class Agentor : public Component {
private:
    void Start() override {
        Stream::Poll(Moment::Update, {WholeRun(), [] {}}, Input::GetMouseButtonDown);
    }
};

/// Tracks one finger, as places for breakpoints.
class TestTouch : public DTouchEventHandler {
private:
    void Start() override { SetEnable(true); }
    void OnPress(Vec2) override {}
    void OnDrag(Vec2) override {}
    void OnRelease(Vec2) override {}
};

REGISTER_COMPONENT(ScrollingTest);
REGISTER_COMPONENT(TextEllipsis);
REGISTER_COMPONENT(PlayerPrefsEditorUtility);
REGISTER_COMPONENT(Agentor);
REGISTER_COMPONENT(TestTouch);

}  // namespace Zelva
