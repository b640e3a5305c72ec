/*
 * Plays the album and the sketchbook against photo files on disk. StartWithPhotos opens the house,
 * renders one view of it and copies that under numbered names; a test then damages, adds or
 * deletes files, and compares what the screen shows with the files that remain. The order differs
 * by place: album slots run from the newest photo, while the store's list and a sketchbook spread
 * run from the oldest. Files and the new-photo flag have to be set before the screen that reads
 * them is opened.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "foundation/scenes/d_scene_load_manager.h"
#include "journeys/album_steps.h"
#include "journeys/journey.h"
#include "journeys/world_steps.h"
#include "rooms/photos/photo_game_data.h"
#include "rooms/photos/photo_store.h"
#include "support/logged_lines.h"
#include "support/peak_memory.h"
#include "support/picture_bomb.h"

using namespace Tuvani::Velvetpaw;
using namespace album_steps;
using namespace world_steps;

namespace {

using Names = std::vector<std::string>;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Two digits keep the order of the names as text equal to the order of the numbers, as 04 sorts
// before 10. Spread also cuts exactly two digits out of the name.
std::string FileName(int number) { return fmt::format("sketch_{:02}.png", number); }

Names FileNames(std::initializer_list<int> numbers) {
    Names names;
    for (const int number : numbers) names.push_back(FileName(number));
    return names;
}

class SavedPhotos : public Journey {
protected:
    /// Opens the house, and fills the store with copies of one photo of it, numbered from 0.
    void StartWithPhotos(int count) {
        // The house has to be open first, since the photo is rendered from its camera. It is
        // opened for a count of 0 too.
        OpenHouse(*this, SavedState::AfterTutorial().Toy(TOY_TYPE::studio));
        if (count == 0) return;
        std::filesystem::create_directories(File(0).parent_path());
        ASSERT_TRUE(
            Camera::Main()->RenderToTexture(Core::Util::PHOTO_WIDTH, Core::Util::PHOTO_HEIGHT)->WritePng(File(0)));
        // Starts at 1 because file 0 is the source. copy_file throws if the target exists, so the
        // folder must not hold these names yet.
        for (int i = 1; i < count; ++i) std::filesystem::copy_file(File(0), File(i));
    }

    static std::filesystem::path File(int number) { return Core::Util::SketchbookFolder() / FileName(number); }
};

class Album : public SavedPhotos {
protected:
    Names FirstSlots(int count) {
        Names names;
        for (int slot = 0; slot < count; ++slot) names.push_back(PhotoIn(*this, slot));
        return names;
    }

    bool ShowsThePlaceholder(const Selector& photo) {
        // A damaged photo keeps its file's name in the slot, so the name cannot tell. The textures
        // are compared instead, which relies on Load giving the placeholder's same texture again.
        return Get<Image>(photo)->picture.Data().texture == Picture::Load("photos/damaged").Data().texture;
    }

    bool ShowsThePlaceholderIn(int slot) {
        return ShowsThePlaceholder(Selector("Photo").Under(fmt::format("Slot{}", slot)));
    }
};

TEST_F(Album, RevealsANewPhotoAndThenZoomsAndDeletesOne) {
    StartWithPhotos(4);
    Core::GameData::SaveNewImage() = true;
    // OpenAlbum would wait until the reveal is over, but the cover and the reveal are looked at
    // here, so the steps are taken singly.
    TapWhenShown("AlbumButton");
    WaitForSound("album_unlock");
    WaitSeconds(0.5);
    Shot("cover");
    WaitFor("Page");
    EXPECT_EQ(FirstSlots(3), FileNames({2, 1, 0})) << "as before the new photo came";

    WaitForSound("album_last_photo");
    WaitSeconds(0.7);
    Shot("reveal");
    EXPECT_EQ(Get<Image>("Window/Photo")->picture.Name(), FileName(3));
    WaitForPage(*this);
    ShotAtEachShape("page");
    EXPECT_EQ(FirstSlots(4), FileNames({3, 2, 1, 0}));
    EXPECT_FALSE(Core::GameData::SaveNewImage());
    EXPECT_EQ(Find("Time").text, "10:00");

    ZoomPhoto(*this, 1);
    Shot("zoom");
    ClosePhoto(*this);
    // With photos 3, 2, 1, 0 in slots 0 to 3, slot 1 holds photo 2. Closing it the first time must
    // delete nothing; the second visit removes it and leaves 0, 1 and 3.
    ZoomPhoto(*this, 1);
    DeleteZoomedPhoto(*this);
    EXPECT_EQ(Core::Util::GetSketchbookFiles(), FileNames({0, 1, 3}));
    EXPECT_EQ(FirstSlots(3), FileNames({3, 1, 0}));
    EXPECT_EQ(PhotoIn(*this, 3), "empty");
    // The slot emptied by the deletion can still be tapped, but must not open a zoom.
    TapWhenShown("Slot3");
    EXPECT_FALSE(Sees("Zoom"));
    LeaveAlbum(*this);
}

TEST_F(Album, ADamagedFileKeepsItsPlaceAndCanBeDeleted) {
    StartWithPhotos(4);
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the album opens.
    std::ofstream(File(1)) << "not a picture";
    const Names refusals = LoggedLines("is refused", [&] {
        OpenAlbum(*this);
        Shot("damaged");
        EXPECT_EQ(FirstSlots(4), FileNames({3, 2, 1, 0}));
        ZoomPhoto(*this, 0);
        DeleteZoomedPhoto(*this);
        EXPECT_EQ(FirstSlots(3), FileNames({2, 1, 0})) << "the slots are filled again";
        // Deleting photo 3 moved the damaged photo 1 from slot 2 to slot 1.
        ZoomPhoto(*this, 1);
        EXPECT_TRUE(ShowsThePlaceholder("Window/Photo"));
        DeleteZoomedPhoto(*this);
    });
    EXPECT_EQ(Core::Util::GetSketchbookFiles(), FileNames({0, 2}));
    // A single matcher demands exactly one line for the whole visit, so refilling the slots after
    // a deletion must not log the file again.
    EXPECT_THAT(refusals,
                ElementsAre(AllOf(HasSubstr(File(1).string()), HasSubstr("has no header of a PNG or a JPEG"))));
}

TEST_F(Album, APictureBombIsShownAsADamagedPhotoWithoutBeingDecoded) {
    StartWithPhotos(3);
    WriteBytes(File(1), PictureBomb(20000, 20000));
    // Taken after the house and the photos are made, so that the growth is the album's. A peak
    // does not fall, so even a buffer that is freed by the end would show.
    const double before = PeakMemoryMiB();
    const Names refusals = LoggedLines("is refused", [&] { OpenAlbum(*this); });
    const double grown = PeakMemoryMiB() - before;
    Shot("bomb");
    EXPECT_EQ(FirstSlots(3), FileNames({2, 1, 0}));
    EXPECT_TRUE(ShowsThePlaceholderIn(1));
    // The neighbours prove that the placeholder stands for the one bad file and not for the whole
    // page.
    EXPECT_FALSE(ShowsThePlaceholderIn(0));
    EXPECT_FALSE(ShowsThePlaceholderIn(2));
    EXPECT_THAT(refusals, ElementsAre(AllOf(HasSubstr(File(1).string()), HasSubstr("20000 x 20000"))));
    EXPECT_LT(grown, 100) << "MiB, where decoding it takes 3000";
}

TEST_F(Album, ReadsOnlyTheNewestPhotosThatHaveASlot) {
    constexpr int PHOTOS = 200;
    constexpr int SLOTS = 24;
    StartWithPhotos(1);
    const auto NameOf = [](int number) { return fmt::format("sketch_{}.png", 1000 + number); };  // after File(0)
    for (int i = 1; i < PHOTOS; ++i) std::filesystem::copy_file(File(0), File(0).parent_path() / NameOf(i));
    // Spoiled only now, because the copies above were made from it.
    std::ofstream(File(0)) << "not a picture";  // logged if it were read
    const double before = PeakMemoryMiB();
    const Names refusals = LoggedLines("is refused", [&] { OpenAlbum(*this); });
    const double grown = PeakMemoryMiB() - before;

    EXPECT_EQ(PhotoIn(*this, 0), NameOf(PHOTOS - 1));
    // The last slot shows number 200 - 24 = 176, which is sketch_1176.png, and slot 0 shows
    // sketch_1199.png.
    EXPECT_EQ(PhotoIn(*this, SLOTS - 1), NameOf(PHOTOS - SLOTS));
    EXPECT_THAT(refusals, ElementsAre());
    EXPECT_LT(grown, 150) << "MiB, where reading every photo takes 270";
}

class Sketchbook : public SavedPhotos {
protected:
    // Returns as soon as the book is there, without resting, so that a test can still catch the
    // reveal of a new photo. OpenWithPhotos rests as well, for tests that read a settled spread.
    void Open() {
        DSceneLoadManager::Instance()->SceneLoad("Sketchbook", false, ScreenEffectType::Fade);
        WaitFor("Book");
    }

    void OpenWithPhotos(int count) {
        StartWithPhotos(count);
        Open();
        WaitForScene("Sketchbook");
        Rest();
    }

    void Rest() { WaitSeconds(2); }

    void TapAndRest(const Selector& what) {
        Tap(what);
        Rest();
    }

    /// The photos in view, in reading order, between the arrows that are offered.
    std::string Spread() {
        // Photos 4 to 7 of 9 give "< 04L 05L 06R 07R >". An arrow that is not offered leaves its
        // sign out, and a book without photos gives an empty text.
        std::string seen = Sees("ButtonLeft") ? "<" : "";
        for (const auto& photo : FindAll("sketch_*")) {
            // A sprite without a picture is skipped. The 7 characters of "sketch_" are passed over
            // to reach the digits, and the sign of x tells the left page from the right.
            if (const Picture picture = photo.object->GetComponent<Sprite>()->picture)
                seen += fmt::format(" {}{}", picture.Name().substr(7, 2), photo.world.x < 0 ? "L" : "R");
        }
        return seen + (Sees("ButtonRight") ? " >" : "");
    }
};

TEST_F(Sketchbook, OpensAtTheNewestPhoto) {
    // Sorted from many to few, because the loop can only delete its way down to the next count. A
    // spread holds four photos, so 11 photos end on the one that starts at 8, with 08 and 09 on
    // the left and 10 on the right.
    const std::pair<int, const char*> cases[] = {
        {24, "< 16L 17L 18R 19R"}, {11, "< 08L 09L 10R"}, {5, "< 04L"}, {4, " 00L 01L 02R 03R"}, {0, ""}};
    StartWithPhotos(24);
    for (const auto& [photos, spread] : cases) {
        while (Core::Util::GetSketchbookFileSize() > photos) Core::Util::DeleteImageFile(Core::Util::NEWEST);
        // The book has to be opened afresh for each count, since the spread it opens at is what is
        // tested.
        Quit();
        Launch("Sketchbook");
        Rest();
        EXPECT_EQ(Spread(), spread) << photos;
    }
}

TEST_F(Sketchbook, TurnsByArrowsAndByDragsThatGoFarEnough) {
    constexpr Vec2 RIGHT_EDGE{1090, 360};
    OpenWithPhotos(9);
    TapAndRest("ButtonLeft");
    EXPECT_EQ(Spread(), "< 04L 05L 06R 07R >");
    ShotAtEachShape("spread");

    // This drag covers 1090 - 900 = 190 and must fall back. The next one covers 1090 - 450 = 640
    // and turns the leaf.
    Drag(RIGHT_EDGE, Vec2{900, 360});
    Rest();
    EXPECT_EQ(Spread(), "< 04L 05L 06R 07R >");
    Down(RIGHT_EDGE);
    Slide(Vec2{450, 360});
    Shot("turning");
    Up();
    Rest();
    EXPECT_EQ(Spread(), "< 08L") << "no arrow to turn a leaf that is not there";

    TapAndRest("ButtonLeft");
    TapAndRest("ButtonLeft");
    EXPECT_EQ(Spread(), " 00L 01L 02R 03R >");
    TapAndRest("ButtonRight");
    EXPECT_EQ(Spread(), "< 04L 05L 06R 07R >");
}

TEST_F(Sketchbook, DeletingTheOnlyPhotoOfASpreadTurnsBack) {
    OpenWithPhotos(5);
    TapAndRest(FileName(4));
    Shot("popup");
    // With the popup open, Back closes only that and the photo stays. At the end of the test no
    // popup is open, and Back leads to the house.
    Back();
    Rest();
    EXPECT_EQ(Spread(), "< 04L");

    TapAndRest(FileName(4));
    TapAndRest("BtnPopupTrash");
    // Photo 4 was alone on its spread, so the book goes back to the first four, and the right
    // arrow is gone with the leaf.
    EXPECT_EQ(Spread(), " 00L 01L 02R 03R");
    EXPECT_EQ(Core::Util::GetSketchbookFiles(), FileNames({0, 1, 2, 3}));
    Back();
    WaitForHouse(*this);
}

TEST_F(Sketchbook, ShowsANewPhotoByItselfAndPutsItBack) {
    StartWithPhotos(5);
    Core::GameData::SaveNewImage() = true;
    Core::GameData::SetLastImageName(FileName(4));
    Open();
    WaitFor("Backdrop");
    EXPECT_EQ(Count("BtnPopup*"), 0);
    // The reference is kept so that the last position can still be read once the search no longer
    // finds the object.
    const auto lifted = Find("Lifted").object;
    WaitUntilGone("Lifted", 3);
    EXPECT_NEAR(lifted->Position().x, Find(FileName(4)).world.x, 0.01);
    EXPECT_FALSE(Core::GameData::SaveNewImage());
}

}  // namespace
