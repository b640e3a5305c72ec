#include <gtest/gtest.h>

#include "engine/render/batcher.h"
#include "engine/render/draw_list.h"

namespace {

using namespace engine;

/// The corners that drawing `part` of the picture over a rectangle of the view gives.
std::vector<std::array<float, 4>> CornersOf(const Picture& picture, const Rect& part) {
    RenderPass pass{.viewport = {{0, 0}, {1280, 720}}, .view = {{-6.4f, -3.6f}, {6.4f, 3.6f}}};
    Batcher batcher(pass);
    DrawList list(batcher, pass.view, 100);
    list.DrawPart(picture, part, {{-5, -3}, {5, 3}}, Affine());
    std::vector<std::array<float, 4>> corners;
    for (const Vertex& vertex : pass.vertices) {
        corners.push_back({vertex.position.x, vertex.position.y, vertex.uv.x, vertex.uv.y});
    }
    return corners;
}

// A large picture is drawn as runs of its solid and mixed tiles, which it keeps from one frame to the next.
TEST(DrawList, APartOfALargePictureIsCutAsItWouldBeAfreshWhicheverPartCameBefore) {
    // Clear, solid and half clear squares of four by four tiles, in rows that differ.
    const TexturePtr texture = Texture::Create(256, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const int square = (x / 64 + y / 64 * 2) % 3;
            const std::uint8_t alpha = square == 0 ? 0 : square == 1 ? 255 : (x % 2 == 0 ? 255 : 0);
            texture->EditPixels()[y * 256 + x] = {200, 100, 50, alpha};
        }
    }
    texture->Apply();
    const PictureData data{.texture = texture, .size = {256, 256}};
    const Picture kept(data);

    // Parts that lie on the same tiles, on other tiles, and the whole again.
    const Rect parts[] = {{{0, 0}, {1, 1}},
                          {{0.01f, 0}, {1, 1}},
                          {{0.02f, 0.03f}, {0.99f, 0.97f}},
                          {{0.3f, 0.3f}, {0.7f, 0.6f}},
                          {{0.31f, 0.3f}, {0.7f, 0.61f}},
                          {{0, 0}, {1, 1}}};
    for (const Rect& part : parts) {
        SCOPED_TRACE(testing::Message() << part.min.x << ", " << part.min.y << " to " << part.max.x << ", "
                                        << part.max.y);
        const auto corners = CornersOf(kept, part);
        EXPECT_GT(corners.size(), 4u);
        EXPECT_EQ(corners, CornersOf(Picture(data), part));
    }
}

}  // namespace
