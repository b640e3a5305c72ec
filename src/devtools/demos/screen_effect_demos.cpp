/*
 * Tries out the screen effects, first around scene changes and then as an iris led by the pointer.
 * The scene switcher keeps the chosen effect outside itself, in ScreenData, so the drop-down of
 * the next scene can start from it. Both iris samples work through the same effect manager: one
 * starts timed closings and openings and ignores input while they run, and the other sets the size
 * and position directly in every frame.
 */
#include "devtools/demos/demo_scene.h"
#include "engine/input/input.h"
#include "engine/ui/dropdown.h"
#include "foundation/screen_effect/focus.h"
#include "foundation/screen_effect/screen_effect_manager.h"

namespace Zelva {
namespace {

// The handle also serves as the owner of the callbacks that must outlive the scene.
Ref<ScreenExtension> Effects() { return ScreenEffectManager::Instance()->Extension; }

}  // namespace

/// Moves between three scenes behind the effect chosen in a drop-down.
class SampleTest : public Component {
public:
    void Describe(Fields& fields) override {
        fields("sampleSceneNames", sampleSceneNames)("dropdown", dropdown)("prevButton", prevButton)("nextButton",
                                                                                                     nextButton);
    }

private:
    using Effect = ScreenData::ScreenEffectType;

    static constexpr float FRAME_RATE = 10;
    static constexpr float SLIDER_STEP = 0.05f;
    static constexpr float SECONDS_SHOWN = 3;

    void Awake() override {
        const auto here = std::ranges::find(sampleSceneNames, Scenes::ActiveName());
        // -1 stands for a scene outside the list: it has nothing before it, and the next button
        // leads to entry 0. In the second of three scenes the index is 1, and the buttons lead to
        // 0 and 2.
        const int index = here == sampleSceneNames.end() ? -1 : static_cast<int>(here - sampleSceneNames.begin());
        prevButton->onClick.Add(this, [this, index] { OnMoveToScene(index - 1); });
        nextButton->onClick.Add(this, [this, index] { OnMoveToScene(index + 1); });
        // Hiding the buttons at the ends of the list keeps the index that OnMoveToScene gets
        // within range. In the last of three scenes, index + 1 is 3, which is not below 3, so the
        // next button goes.
        prevButton->Object()->SetActive(index > 0);
        nextButton->Object()->SetActive(index + 1 < std::ssize(sampleSceneNames));
        ScreenEffectManager::Instance()->SetEnabled(true);
    }

    void Start() override {
        // The value is set before the listener is added, so this first setting does not come back
        // through OnDropDownChanged.
        dropdown->SetValue(static_cast<int>(ScreenData::curScreenEffectType()));
        dropdown->onValueChanged.Add(this, &SampleTest::OnDropDownChanged);
    }

    // The cast expects the position of each entry in the drop-down to equal the value of its
    // enumerator.
    void OnDropDownChanged(int choice) { ScreenData::curScreenEffectType() = static_cast<Effect>(choice); }

    // What follows the load belongs to the effects, as this scene is gone by then.
    void OnMoveToScene(int index) {
        // The name is copied while the action is built, so an index outside the list throws here,
        // before an effect has started.
        const Action load(this, [name = sampleSceneNames.at(index)] { Scenes::Load(name); });
        switch (ScreenData::curScreenEffectType()) {
            // Fade and LoadingSpine are handed the load and run it at their own time. The two
            // cases after them start their effect first and then load straight away.
            case Effect::Fade: return Effects()->FadeInWithWhite(load, {Effects(), [] { Effects()->FadeOut(); }});
            case Effect::LoadingSpine:
                return Effects()->ShowLoadingSpine(load,
                                                   {Effects(), [] { Effects()->HideLoadingSpine(SECONDS_SHOWN); }});
            case Effect::LoadingProgress:
                Effects()->ShowLoadingProgress(true, FRAME_RATE, SLIDER_STEP,
                                               {Effects(), [] { Effects()->HideLoadingProgress(SECONDS_SHOWN); }});
                return load();
            case Effect::LoadingAnimation:
                Effects()->ShowLoadingSprite(FRAME_RATE, true,
                                             {Effects(), [] { Effects()->HideLoadingSprite(SECONDS_SHOWN); }});
                return load();
            default: return;
        }
    }

    // The order here is the order in which the two buttons walk through the scenes.
    std::vector<std::string> sampleSceneNames{"SampleScene1", "SampleScene2", "SampleScene3"};
    Ref<Dropdown> dropdown;
    Ref<Button> prevButton;
    Ref<Button> nextButton;
};

/// The left button closes the iris on the pointer, and the right one opens it again.
class FocusTest1 : public Component {
public:
    void Describe(Fields& fields) override {
        fields("focusTexture", focusTexture)("focusInAnimationCurve", focusInAnimationCurve);
    }

private:
    void Update() override {
        // Nothing new starts until onEnd has cleared the flag; otherwise a held button would start
        // the effect again in each frame.
        if (_isFocusing) return;
        const Action onEnd(this, [this] {
            _focusIn = true;
            _isFocusing = false;
        });
        if (Input::GetMouseButton()) {
            _isFocusing = true;
            Effects()->FocusIn(Input::MousePosition(), 1, focusInAnimationCurve, focusTexture.ToTexture(), onEnd);
        }
        // The right button has no effect until a first closing has ended.
        if (Input::GetKey(Key::RightMouseButton) && _focusIn) {
            _isFocusing = true;
            Effects()->FocusOut(Input::MousePosition(), 1, focusTexture.ToTexture(), onEnd);
        }
    }

    Picture focusTexture;
    Curve focusInAnimationCurve;
    bool _isFocusing = false;
    bool _focusIn = false;
};

/// The iris follows the pointer, and the wheel sets its size.
class FocusTest2 : public Component {
public:
    void Describe(Fields& fields) override { fields("wheelSpeed", wheelSpeed)("texture2D", texture2D); }

private:
    static constexpr float AXIS_A_NOTCH = 0.1f;
    static constexpr float LARGEST = 3;

    void Start() override {
        _focus = ScreenEffectManager::Instance()->GetFocus();
        _focus->SetSize(0.3f);
        _focus->SetAlpah(1);
        _focus->SetTexture2D(texture2D.ToTexture());
    }

    void Update() override {
        // With the default speed of 10, a wheel delta of 1 adds 0.1 * 10 = 1, so three such steps
        // go from 0 to the largest size. The sum is clamped before it is stored, so turning past a
        // limit is not saved up, and the first step back shows at once.
        _scroll = std::clamp(_scroll + Input::WheelDelta() * AXIS_A_NOTCH * wheelSpeed, 0.0f, LARGEST);
        _focus->SetSize(_scroll);
        _focus->SetPosition(Input::MousePosition());
    }

    float wheelSpeed = 10;
    Picture texture2D;
    Ref<Focus> _focus;
    float _scroll = 0;
};

REGISTER_COMPONENT(SampleTest);
REGISTER_COMPONENT(FocusTest1);
REGISTER_COMPONENT(FocusTest2);

}  // namespace Zelva
