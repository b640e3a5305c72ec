/*
 * Checks a slider whose marker moves along a vertical track inside a panel that itself slides in
 * from the left. The fixture builds the hierarchy from text and keeps the marker and the splash,
 * so that the tests can read positions, scales and activity directly. Simulated time is advanced
 * in steps that stop during and after each movement.
 */
#include "foundation/behaviours/d_slider.h"

#include "support/engine_test.h"

namespace {

using namespace Zelva;

class SliderTest : public EngineTest {
protected:
    SliderTest() {
        slider = Build(R"(
            components: {DSlider: {fillTransform: Marker, splashParticleSystem: Splash}}
            children:
              - name: Panel
                children: [{name: Marker, children: [{name: Splash, active: false, components: {ParticleSystem: }}]}]
        )")
                     ->GetComponent<DSlider>();
        marker = slider->Object()->Find("Panel/Marker");
        splash = slider->Object()->Find("Panel/Marker/Splash");
    }

    Ref<DSlider> slider;
    Ref<SceneObject> marker;
    Ref<SceneObject> splash;
};

TEST_F(SliderTest, AValueIsClampedToTheTrackAndASetOneShowsTheSplash) {
    // The track runs from -2 to 2, so y is value * 4 - 2: 0.25 gives -1, while 1.5 is clamped to 1
    // and gives 2.
    for (const auto& [value, y] : {std::pair{1.5f, 2.f}, {-0.3f, -2.f}, {0.5f, 0.f}, {0.25f, -1.f}}) {
        slider->SetValue(value, false);
        EXPECT_FLOAT_EQ(marker->LocalPosition().y, y) << value;
    }
    EXPECT_TRUE(splash->IsActive());

    slider->SetValue(1, true);
    RunSeconds(0.35f);
    EXPECT_GT(marker->LocalScale().x, 1.1f);  // the pop while it moves
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(marker->LocalPosition().y, 2);
    EXPECT_FLOAT_EQ(marker->LocalScale().x, 1);
}

TEST_F(SliderTest, ThePanelSlidesInAndOutOnlyAfterTheMarkerHasArrived) {
    int shown = 0;
    slider->Show("", {slider, [&] { ++shown; }});
    slider->Show("", {slider, [&] { ++shown; }});  // starts over from the left
    EXPECT_FLOAT_EQ(slider->Object()->Child(0)->LocalPosition().x, -5);
    EXPECT_FALSE(splash->IsActive());
    RunSeconds(1.1f);
    // Two calls of Show but one callback: the restart must not let both report.
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(slider->Object()->Child(0)->LocalPosition().x, 0);

    bool hidden = false;
    slider->SetValue(1, true);
    // Called while the marker is still on its way to 1, so the panel has something to wait for.
    slider->Hide("", {slider, [&] { hidden = true; }});
    RunSeconds(0.65f);
    EXPECT_FLOAT_EQ(slider->Object()->Child(0)->LocalPosition().x, 0) << "the panel waits for the marker";
    RunSeconds(1.1f);
    EXPECT_TRUE(hidden);
    EXPECT_FLOAT_EQ(slider->Object()->Child(0)->LocalPosition().x, -5);
}

}  // namespace
