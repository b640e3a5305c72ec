/*
 * Draws a world canvas between sprites and reads back single pixels to check fill, masks, fading
 * and order.
 */
#include "support/drawing_test.h"

using namespace engine;

namespace {

TEST_P(EachDeviceTest, ACanvasFillsMasksAndFadesAmongSprites) {
    Build(R"(
name: Scene
children:
  - {position: [1.5, 1.5], components: {Sprite: {color: "#fff", size: 0.2, order: 2}}}
  - scale: 0.01
    components: {Canvas: {mode: World, order: 1}}
    children:
      - {position: [100, 100], components: {Image: {size: 200, color: "#f00", fill: Clockwise, fillAmount: 0.375}}}
      - position: [-100, 100]
        components: {Image: {size: 50}, Mask: {inverted: true, showGraphic: false}}
        children: [{components: {Image: {size: 150, color: "#0f0"}}}]
      - position: [-100, -100]
        components: {RectMask: {size: 50}, CanvasGroup: {alpha: 0.5}}
        children: [{components: {Image: {size: 150, color: "#00f"}}}]
      - {position: [100, -100], components: {Text: {text: ■, fontSize: 100, color: "#f00"}}}
)");
    // At scale 0.01, 100 canvas units are one world unit. A clockwise fill of 0.375 covers 135
    // degrees from the top: (1.8, 0.7) lies at about 111 and is red, (1.3, 0.2) at about 159 and
    // is not.
    ExpectPixels({{{1.5f, 1.5f}, WHITE},
                  {{1.8f, 1.8f}, RED},
                  {{1.8f, 0.7f}, RED},
                  {{1.3f, 0.2f}, BLACK},
                  {{0.5f, 1.5f}, BLACK}});
    // The inverted mask cuts a hole in the green image; half alpha turns blue 255 into 128.
    ExpectPixels(
        {{{-1, 1}, BLACK}, {{-1.5f, 1}, GREEN}, {{-1, -1}, {0, 0, 128, 255}}, {{-1.5f, -1}, BLACK}, {{1, -1}, RED}});
}

}  // namespace
