#include "engine/render/draw_order.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/page_copies.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class DrawOrderTest : public EngineTest {};

// Reading ahead wants a page once, whole if any camera draws it large and with mipmaps if any draws it small, as
// near as the nearest of its corners that any camera sees.
TEST_F(DrawOrderTest, ThePagesSeenByCamerasAreThoseThatTheirPassesDrawEachOnce) {
    Screen::Resize(400, 400);
    Build("{name: Close, components: {Camera: {size: 2}}}");
    Build("{name: Far, position: [3, 0], components: {Camera: {size: 20}}}");
    const TexturePtr page = Texture::Create(200, 200, {255, 255, 255, 255});
    for (const float x : {0.0f, 9.0f}) {
        const Ref<Sprite> sprite = Make<Sprite>();
        sprite->picture = Picture::FromTexture(page);
        sprite->Object()->SetPosition({x, 0});
    }

    const DrawOrder order(Scenes::Top());
    std::vector<PageNear> found;
    std::vector<RenderPass> passes;
    for (const Ref<Camera>& camera : Camera::All()) {
        order.AddPagesSeen(*camera, camera->WorldRect(), camera->PixelRect(), found);
        passes.push_back(order.CameraPass(*camera, camera->WorldRect(), camera->PixelRect()));
    }
    const std::vector<PageNear> drawn = PagesNear(passes);
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].page.texture, page);
    EXPECT_TRUE(found[0].page.shrunk);
    EXPECT_TRUE(found[0].page.sharp);
    EXPECT_EQ(found[0].page.shrunk, drawn[0].page.shrunk);
    EXPECT_EQ(found[0].page.sharp, drawn[0].page.sharp);
    EXPECT_EQ(found[0].away, drawn[0].away);
}

}  // namespace
