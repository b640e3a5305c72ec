/*
 * Writes a small atlas by hand, a page image and its JSON, and checks that a trimmed picture is
 * put back together in its full size. The second test checks that missing or damaged files give
 * empty results and one logged error each, not an exception.
 */
#include "engine/render/atlas.h"

#include <unistd.h>

#include <fstream>

#include "support/engine_test.h"

using namespace engine;

namespace {

class AtlasReadingTest : public EngineTest {
protected:
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The process number keeps test processes that run side by side out of each other's files.
    const std::filesystem::path folder = testing::TempDir() + fmt::format("atlas-reading-{}", getpid());
};

TEST_F(AtlasReadingTest, ATrimmedPictureComesBackInItsPlace) {
    // The page is red but for its bottom half. The picture is 10 by 10, and only its top right quarter is stored.
    const TexturePtr page = Texture::Create(20, 20, {255, 0, 0, 255});
    // The first rows of pixels are the bottom ones, so this paints the lower half green.
    std::ranges::fill(page->EditPixels().first(20 * 10), Pixel{0, 255, 0, 255});
    ASSERT_TRUE(page->WritePng(folder / "toys.0.png"));
    std::ofstream(folder / "toys.json") << R"({"scale": 2, "pages": [{"file": "toys.0.png", "size": [20, 20]}],
        "pictures": {"ball": {"page": 0, "rect": [4, 0, 10, 10], "size": [10, 10], "trim": [10, 0], "pivot": [0.5, 0]}}})";

    const Picture ball = Atlas::ReadFolder(folder, "house").at(0);
    EXPECT_EQ(ball.FullName(), "house/ball");
    // Ten pixels make 0.1 units, and the pivot at the middle of the bottom edge puts x from -0.05
    // to 0.05.
    EXPECT_EQ(ball.Bounds(), (Rect{{-0.05f, 0}, {0.05f, 0.1f}}));
    const TexturePtr pixels = ball.ToTexture();
    // At scale 2 the 10 stored pixels cover 5 of the picture's, and the trim of 10 shifts them 5
    // to the right. So (7, 7) is stored, while (2, 7) and (7, 2) were trimmed away and come back
    // transparent.
    EXPECT_EQ(pixels->GetPixel(7, 7), (Color{1, 0, 0, 1}));
    EXPECT_EQ(pixels->GetPixel(2, 7).a, 0);
    EXPECT_EQ(pixels->GetPixel(7, 2).a, 0);
}

TEST_F(AtlasReadingTest, WhatIsMissingOrDamagedIsLogged) {
    EXPECT_FALSE(Picture::Find("nowhere/nothing"));
    // Find may come up empty without a word; Load logs the same miss.
    EXPECT_TRUE(TakeErrors().empty());
    EXPECT_FALSE(Picture::Load("nowhere/nothing"));
    EXPECT_EQ(TakeErrors().size(), 1);

    std::ofstream(folder / "torn.json") << R"({"pages": [)";
    EXPECT_TRUE(Atlas::ReadFolder(folder, "house").empty());
    EXPECT_EQ(TakeErrors().size(), 1);

    // The file is missing, yet the texture can still be read and is transparent.
    EXPECT_EQ(Texture::Lazy(folder / "gone.png", 4, 4)->GetPixel(3, 3).a, 0);
    EXPECT_EQ(TakeErrors().size(), 1);
}

}  // namespace
