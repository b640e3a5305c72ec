#include "engine/render/picking.h"

#include <random>

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

using namespace engine;

namespace {

constexpr int SIDE = 100;  // texels, one unit at 100 a unit

/// The left half opaque, a column of faint texels at 3/4 of the width, the rest clear.
TexturePtr HalfPage() {
    const TexturePtr page = Texture::Create(SIDE, SIDE);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE / 2; ++x) page->SetPixel(x, y, {1, 0, 0, 1});
        page->SetPixel(SIDE * 3 / 4, y, {0, 0, 1, 0.3f});
    }
    return page;
}

class Picking : public EngineTest {
protected:
    Ref<Sprite> Show(TexturePtr page) {
        const auto sprite = Make<Sprite>("Half");
        sprite->picture = Picture::FromTexture(std::move(page));
        return sprite;
    }
};

TEST_F(Picking, FindsTheOpaqueTexelsUnderAPointAsTheSpriteIsPlaced) {
    struct Case {
        const char* what;
        Vec2 point;
        float reach;
        bool flipped;
        bool drawn;
    };
    const Case cases[] = {
        {"on the opaque half", {-0.3f, 0.2f}, 0, false, true},
        {"on the clear half", {0.3f, 0.2f}, 0, false, false},
        {"on the faint column", {0.255f, 0}, 0, false, false},
        {"beside the edge", {0.04f, 0}, 0, false, false},
        {"beside the edge, within reach", {0.04f, 0}, 0.05f, false, true},
        {"beyond reach", {0.2f, 0}, 0.05f, false, false},
        {"outside the picture", {-0.6f, 0}, 0, false, false},
        {"flipped: the left is clear", {-0.3f, 0.2f}, 0, true, false},
        {"flipped: the right is opaque", {0.3f, 0.2f}, 0, true, true},
    };
    const auto sprite = Show(HalfPage());
    for (const Case& c : cases) {
        sprite->flipX = c.flipped;
        EXPECT_EQ(DrawsOpaqueAt(*sprite, c.point, c.reach), c.drawn) << c.what;
    }
}

TEST_F(Picking, FollowsTheObjectAndItsTintAndIgnoresWhatIsNotDrawn) {
    const auto sprite = Show(HalfPage());
    sprite->Object()->SetPosition({5, 1});
    sprite->Object()->SetLocalScale({2, 2});
    EXPECT_TRUE(DrawsOpaqueAt(*sprite, {4.2f, 1.5f}));
    EXPECT_FALSE(DrawsOpaqueAt(*sprite, {5.2f, 1.5f}));

    sprite->color = {1, 1, 1, 0.4f};
    EXPECT_FALSE(DrawsOpaqueAt(*sprite, {4.2f, 1.5f})) << "faded out";
    sprite->color = {1, 1, 1, 1};
    sprite->Object()->SetLocalScale(0);
    EXPECT_FALSE(DrawsOpaqueAt(*sprite, {5, 1})) << "shrunk to nothing";
    sprite->Object()->SetLocalScale(2);
    sprite->Object()->SetActive(false);
    EXPECT_FALSE(DrawsOpaqueAt(*sprite, {4.2f, 1.5f})) << "hidden";
}

// A page from the baked assets is measured from its file, and its pixels are not kept for it.
TEST_F(Picking, MeasuresAPageFromItsFileAndAgainWhenItChanges) {
    TemporaryFolder folder;
    ASSERT_TRUE(HalfPage()->WritePng(folder.Path() / "page.png"));
    const TexturePtr page = Texture::Lazy(folder.Path() / "page.png", SIDE, SIDE, std::string(49, '1'));
    EXPECT_TRUE(page->IsOpaqueNear(10, 10));
    EXPECT_FALSE(page->IsOpaqueNear(80, 10));
    EXPECT_FALSE(page->IsOpaqueNear(-1, 10));
    EXPECT_TRUE(page->RowsFromFile()) << "still unloaded";

    page->SetPixel(80, 10, {0, 1, 0, 1});
    page->Apply();
    EXPECT_TRUE(page->IsOpaqueNear(80, 10));
}

// A block of texels can be touched when any one of its texels is at least half opaque, whichever column of a row it
// lies in: a few texels near the threshold among clear ones, on pages of widths odd and even, narrow and wide.
TEST(PickingOpacity, ABlockCanBeTouchedWhenOneOfItsTexelsIsAtLeastHalfOpaque) {
    std::mt19937 random(26);
    for (const glm::ivec2& size : {glm::ivec2(1, 1), glm::ivec2(3, 2), glm::ivec2(5, 5), glm::ivec2(8, 3),
                                   glm::ivec2(37, 9), glm::ivec2(64, 4)}) {
        const TexturePtr page = Texture::Create(size.x, size.y);
        const std::span<Pixel> texels = page->EditPixels();
        for (Pixel& texel : texels) {
            constexpr std::uint8_t ALPHAS[] = {0, 0, 0, 0, 1, 127, 128, 200, 255};
            texel = {static_cast<std::uint8_t>(random()), 9, 9, ALPHAS[random() % std::size(ALPHAS)]};
        }
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                bool expected = false;
                for (int row = y / 2 * 2; row < std::min(y / 2 * 2 + 2, size.y); ++row) {
                    for (int column = x / 2 * 2; column < std::min(x / 2 * 2 + 2, size.x); ++column) {
                        expected |= texels[column + row * size.x].a >= 128;
                    }
                }
                ASSERT_EQ(page->IsOpaqueNear(x, y), expected) << size.x << " x " << size.y << " at " << x << ", " << y;
            }
        }
    }
}

}  // namespace
