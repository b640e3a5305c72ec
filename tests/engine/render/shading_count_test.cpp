#include "engine/render/sprite_mask.h"
#include "support/drawing_test.h"

using namespace engine;

namespace {

// A unit is 100 pixels here, so a sprite of one unit covers 10 000.
TEST_P(EachDeviceTest, CountsTheFragmentsShadedAndLeavesThePictureAlone) {
    const Ref<SceneObject> scene = Build(R"(
name: Scene
children:
  - {name: Red, position: [-1, 1], components: {Sprite: {color: "#f00", size: 1}}}
  - {name: Blue, position: [-0.5, 1], components: {Sprite: {color: "#0000ff80", size: 1, order: 1}}}
  - {name: Edge, position: [2, -1], components: {Sprite: {color: "#0f0", size: 1}}}
  - name: Masked
    position: [0, -1]
    components: {SortingGroup: {}, Sprite: {color: "#f00", size: 2, maskInteraction: VisibleInsideMask}}
    children: [{name: Mask, components: {SpriteMask: {size: 1}}}]
)");
    // The mask's left half is clear: all of it is shaded, but only its right half lets the sprite through.
    const TexturePtr halfClear = Texture::Create(100, 100, RED);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 50; ++x) halfClear->EditPixels()[y * 100 + x] = {0, 0, 0, 0};
    }
    scene->Find("Masked/Mask")->GetComponent<SpriteMask>()->picture = Picture::FromTexture(halfClear);

    constexpr std::int64_t WIPE = 102 * 102;  // the mask is wiped a pixel wider on each side
    const struct {
        std::vector<const char*> shown;
        std::int64_t fragments;
    } cases[] = {
        {{"Red"}, 10'000},
        {{"Red", "Blue"}, 20'000},  // what overlaps is shaded twice
        {{"Edge"}, 5'000},          // what is off screen is not
        {{"Masked"}, 10'000 + 5'000 + WIPE},
        {{"Red", "Blue", "Edge", "Masked"}, 20'000 + 5'000 + 10'000 + 5'000 + WIPE},
    };
    for (const auto& [shown, fragments] : cases) {
        for (const char* name : {"Red", "Blue", "Edge", "Masked"}) {
            scene->Find(name)->SetActive(std::ranges::count(shown, std::string_view(name)) > 0);
        }
        EXPECT_EQ(Graphics::CountShadedFragments(), fragments) << fmt::format("{}", fmt::join(shown, ", "));
    }

    ExpectPixels({{{-1.2f, 1}, RED},
                  {{-0.7f, 1}, {127, 0, 128}},
                  {{-0.2f, 1}, {0, 0, 128}},
                  {{1.8f, -1}, GREEN},
                  {{-0.3f, -1}, BLACK},
                  {{0.3f, -1}, RED},
                  {{0.8f, -1}, BLACK}});
}

// A picture that nothing shows through hides what lies under it from shading, but not what lies over it.
TEST_P(EachDeviceTest, LeavesUnshadedWhatASolidPictureHides) {
    Build(R"(
name: Scene
children:
  - {name: Red, position: [-1, 1], components: {Sprite: {color: "#f00", size: 1}}}
  - {name: Cover, position: [-1, 1.5], components: {Sprite: {color: "#0f0", size: 1.5, order: 2}}}
  - {name: Blue, position: [-0.5, 1], components: {Sprite: {color: "#0000ff80", size: 1, order: 3}}}
)");
    // The cover reaches above the view, and hides all of the red but a strip a quarter of a unit high.
    constexpr std::int64_t RED_SHOWN = 100 * 25, COVER_SHOWN = 150 * 125, BLUE_SHOWN = 100 * 100;
    EXPECT_EQ(Graphics::CountShadedFragments(), RED_SHOWN + COVER_SHOWN + BLUE_SHOWN);

    ExpectPixels({{{-1.2f, 0.6f}, RED},
                  {{-1.2f, 1}, GREEN},
                  {{-0.7f, 1}, {0, 127, 128}},
                  {{-0.2f, 1}, {0, 0, 128}},
                  {{-0.2f, 1.7f}, BLACK}});
}

}  // namespace
