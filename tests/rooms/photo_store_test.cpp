/*
 * Runs the photo store on a real temporary folder, with small images written by the test or
 * pictures taken by a capture camera. The clock is set to a known moment, so that the name of a
 * new photo can be foretold. Sorting by name is what gives positions, ranges and the newest photo
 * their meaning.
 */
#include "rooms/photos/photo_store.h"

#include <fstream>

#include "engine/render/camera.h"
#include "rooms/photos/capture_camera.h"
#include "rooms/photos/photo_game_data.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

namespace Tuvani::Velvetpaw::Core {
namespace {

using Names = std::vector<std::string>;

class PhotoStore : protected TemporaryFolder, public EngineTest {
protected:
    // TemporaryFolder has to stay the first base: its path must exist before EngineTest is built
    // with it.
    PhotoStore() : EngineTest(StoringIn(Path())) { std::filesystem::create_directory(Util::SketchbookFolder()); }

    static EngineOptions StoringIn(const std::filesystem::path& folder) {
        EngineOptions options = DefaultOptions();
        options.dataFolder = folder;
        options.now = Time::UtcTime(std::chrono::milliseconds(1'800'000'000'123));
        return options;
    }

    // The bytes are PNG whatever the name says, so b.jpg holds a PNG too.
    static void Put(const Names& names) {
        for (const std::string& name : names)
            ASSERT_TRUE(Texture::Create(4, 2)->WritePng(Util::SketchbookFolder() / name));
    }

    static Names NamesOf(const std::vector<Picture>& pictures) {
        Names names;
        for (const Picture& picture : pictures) names.push_back(picture.Name());
        return names;
    }

    static Ref<CaptureCamera> MakeCamera() { return Make<Camera>()->Object()->AddComponent<CaptureCamera>(); }
};

TEST_F(PhotoStore, ListsLoadsAndDeletesPhotosInTheOrderOfTheirNames) {
    // The ending is matched by case, which leaves out d.PNG along with e.txt.
    Put({"c.png", "b.jpg", "a.png", "d.PNG", "e.txt"});
    const Names all{"a.png", "b.jpg", "c.png"};
    EXPECT_EQ(Util::GetSketchbookFiles(), all);
    // The end is exclusive and cut to the number of photos, and an end of 0 means up to the last:
    // {1, 2} gives b.jpg alone. A start at or past the count gives nothing.
    const std::tuple<int, int, Names> ranges[] = {{0, 0, all}, {0, 9, all}, {1, 2, {"b.jpg"}}, {3, 0, {}}, {6, 10, {}}};
    for (const auto& [start, end, names] : ranges) EXPECT_EQ(NamesOf(Util::GetSketchbookSprites(start, end)), names);
    EXPECT_EQ(Util::GetSketchbookLastImage().Name(), "c.png");

    Util::DeleteImageFile(Util::NEWEST);
    Util::DeleteImageFile(0);
    Util::DeleteImageFile("e.txt");
    // A name must match exactly, so b.jpg survives; e.txt could be deleted although it is never
    // listed.
    Util::DeleteImageFile("B.jpg");
    EXPECT_EQ(Util::GetSketchbookFiles(), Names{"b.jpg"});
    EXPECT_FALSE(exists(Util::SketchbookFolder() / "e.txt"));
}

TEST_F(PhotoStore, ADamagedFileKeepsItsPlaceAsAPlaceholder) {
    Put({"a.png", "c.png"});
    std::ofstream(Util::SketchbookFolder() / "b.png") << "half a photo";
    const std::vector<Picture> photos = Util::GetSketchbookSprites();
    ASSERT_EQ(NamesOf(photos), (Names{"a.png", "b.png", "c.png"}));
    EXPECT_EQ(photos[1].Size(), Vec2(800, 450));
}

TEST_F(PhotoStore, APhotoIsAPngWithoutAlphaNamedAfterItsMoment) {
    MakeCamera()->SaveCanvasByCamera();
    EXPECT_EQ(Util::GetSketchbookFiles(), Names{"sketch_1800000000123.png"});
    EXPECT_EQ(GameData::GetLastImageName(), "sketch_1800000000123.png");
    EXPECT_TRUE(GameData::SaveNewImage());

    // The signature takes 8 bytes, the length and type of the first chunk 8, width and height 8
    // and the bit depth 1, which puts the colour type at offset 25.
    constexpr int COLOUR_TYPE_AT = 25;
    constexpr int RGB = 2;
    std::ifstream file(Util::SketchbookFolder() / GameData::GetLastImageName(), std::ios::binary);
    EXPECT_EQ(file.seekg(COLOUR_TYPE_AT).get(), RGB);
}

TEST_F(PhotoStore, AFullStoreKeepsANewPhotoThatIsDatedBeforeAllOthers) {
    // Fills the store with 24 photos, 10 to 33. The new one sorts before them, yet it is number 10
    // that has to go.
    for (int i = 10; i < 34; ++i) Put({fmt::format("sketch_19000000000{}.png", i)});
    MakeCamera()->SaveCanvasByCamera();
    const Names names = Util::GetSketchbookFiles();
    ASSERT_EQ(names.size(), 24);
    EXPECT_EQ(names[0], GameData::GetLastImageName());
    EXPECT_EQ(names[1], "sketch_1900000000011.png");
}

TEST_F(PhotoStore, OnlyTheLatestLetterIsKept) {
    const Ref<CaptureCamera> camera = MakeCamera();
    camera->SaveLetterByCamera();
    RunFrames();
    camera->SaveLetterByCamera();
    const std::vector<Picture> letters = Util::GetLetterSprites();
    ASSERT_EQ(NamesOf(letters), Names{GameData::GetLastImageName()});
    EXPECT_EQ(letters[0].Data().texture->Pixels()[0], (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(Util::GetSketchbookFileSize(), 0);
}

}  // namespace
}  // namespace Tuvani::Velvetpaw::Core
