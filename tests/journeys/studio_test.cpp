/*
 * Plays whole visits to the photo studio and checks what they leave on the screen, in the album
 * folder and in the game's record of the last photo. The fixture opens a house that has the studio
 * toy, and the shared steps then lead through decorating, aiming and the shutter. One test
 * compares the saved picture with the screen itself, while others cover a full album, a failed
 * write, the catalogue's entries, overlapping items and the frame's movement. Album counts are
 * absolute, so they rely on a test starting with no photos.
 */
#include "data/d_game_key_bundle.h"
#include "engine/render/graphics.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/image.h"
#include "journeys/album_steps.h"
#include "journeys/journey.h"
#include "journeys/studio_steps.h"
#include "rooms/photos/photo_game_data.h"
#include "rooms/photos/photo_store.h"

namespace Tuvani::Velvetpaw {
namespace {

using namespace studio_steps;
using namespace world_steps;
using enum StudioType;

constexpr CAT_TYPE GUEST = CAT_TYPE::orange;
constexpr int GUEST_INDEX = 3;  // after the guide, strawberry and sherbet

class Studio : public Journey {
protected:
    void OpenStudiosHouse(SavedState state = SavedState::AfterTutorial()) {
        OpenHouse(*this, state.Toy(TOY_TYPE::studio));
    }

    // Fills an empty album to its limit with tiny pictures and returns the file names as the game
    // lists them. Counting from 10 keeps the numbers at two digits, so names sort as their numbers
    // do: with a limit of 24 they run from sketch_1010.png to sketch_1033.png.
    static std::vector<std::string> FillTheAlbum() {
        EXPECT_EQ(Core::Util::GetSketchbookFileSize(), 0);
        for (int i = 10; i < 10 + Core::Util::MAX_PHOTOS; ++i) {
            EXPECT_TRUE(
                Texture::Create(16, 9)->WritePng(Core::Util::SketchbookFolder() / fmt::format("sketch_10{}.png", i)));
        }
        return Core::Util::GetSketchbookFiles();
    }

    std::string AnimationOf(StudioType type, int index) {
        return Find(Item(type, index)).object->GetComponentInChildren<SkeletonAnimation>()->AnimationName();
    }
};

/// The share of a grid of points at which two pictures of one size clearly differ.
float ShareThatDiffers(const Texture& a, const Texture& b) {
    // Every tenth pixel each way is enough: 800 by 450 gives 80 x 45 = 3600 points. The second
    // picture must be at least as large as the first, whose size sets the grid, and neither may be
    // empty.
    constexpr int STEP = 10;
    int differing = 0;
    int all = 0;
    for (int y = 0; y < a.Height(); y += STEP) {
        for (int x = 0; x < a.Width(); x += STEP, ++all) {
            const Color one = a.GetPixel(x, y);
            const Color other = b.GetPixel(x, y);
            // The three channels are added up, so a shift of 0.1 in each is about the limit, and
            // so is 0.3 in one alone.
            differing += std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) > 0.3f;
        }
    }
    return static_cast<float>(differing) / all;
}

TEST_F(Studio, AStagedPhotoShowsWhatWasInTheFrameAndEndsInTheAlbum) {
    OpenStudiosHouse(SavedState::AfterTutorial().Wearing(GUEST, CAT_CUSTOMIZE::hair, 0));
    EnterStudio(*this, GUEST);
    ShotAtEachShape("entry");
    EXPECT_EQ(Find(Selector("Body").Under("cat_3")).skin, "orange");
    // The guest is on the stage from the start, so it is dragged without being chosen, which would
    // take it off.
    Drag(Item(cat, GUEST_INDEX), drive::WorldToScreen({-1, -1.4f}));
    Choose(*this, back, 1);
    Place(*this, cat, 0, {-2.9f, -1.3f});
    Shot("cats");
    Place(*this, big, 12, {1.4f, -0.9f});
    Shot("big");
    Place(*this, small, 2, {-3.6f, 0.9f});
    Shot("small");
    Choose(*this, particle, 0);
    Shot("effect");

    FinishDecorating(*this);
    ShotAtEachShape("frame");
    EXPECT_TRUE(AnimationOf(cat, 0).starts_with("pose_0"));
    const Vec2 unicorn = Find(Item(big, 12)).world;
    AimAt(*this, {-0.6f, -0.5f});
    // The screen is captured while the finger still holds the shutter, since the photo is taken
    // only when it lifts. Both pictures then show nearly the same moment.
    Down(PointOf("Shutter"));
    const TexturePtr screen = Graphics::CaptureFrame().texture;
    // World zero is the middle of a 1280 x 720 screen, at 100 pixels a unit, and the frame is 880
    // x 495. Aimed at (-0.6, -0.5), its corner is at 640 - 60 - 440 = 140 and 360 - 50 - 247 = 63.
    const Vec2 corner = Vec2(640, 360) + Find("Viewfinder").world * 100.0f - Vec2(440, 247);
    Up();
    // Neither aiming nor the shutter may move what was placed on the stage.
    EXPECT_EQ(Find(Item(big, 12)).world, unicorn);

    ASSERT_EQ(Core::Util::GetSketchbookFileSize(), 1);
    const TexturePtr photo = Core::Util::GetSketchbookLastImage().Data().texture;
    ASSERT_EQ(photo->Size(), Vec2(800, 450));
    // All that differs is what lay over the stage: the shutter, and the marks in the frame's corners.
    const TexturePtr framed = screen->Crop(corner.x, corner.y, 880, 495)->Resized(800, 450);
    EXPECT_LT(ShareThatDiffers(*photo, *framed), 0.1f);
    // This patch holds the shutter on the screen but not in the photo. More than half of its 42
    // points must differ, which also shows that the comparison above can tell two pictures apart.
    EXPECT_GT(ShareThatDiffers(*photo->Crop(730, 190, 60, 70), *framed->Crop(730, 190, 60, 70)), 0.5f) << "the shutter";

    const std::string taken = Core::GameData::GetLastImageName();
    KeepBesideShots(Core::Util::SketchbookFolder() / taken);
    WaitForSound("narr_kitten_36");
    Shot("card");
    WaitForHouse(*this);
    EXPECT_TRUE(Core::GameData::SaveNewImage());
    EXPECT_TRUE(Heard("narr_kitten_33"));
    EXPECT_TRUE(SawEvent("contents_playtime_camera"));

    TapWhenShown("AlbumButton");
    WaitForSound("album_last_photo");
    WaitSeconds(0.7);
    Shot("reveal");
    EXPECT_EQ(Get<Image>("Window/Photo")->picture.Name(), taken);
    album_steps::WaitForPage(*this);
    EXPECT_EQ(album_steps::PhotoIn(*this, 0), taken);
    album_steps::ZoomPhoto(*this, 0);
    Shot("zoom");
    album_steps::DeleteZoomedPhoto(*this);
    EXPECT_EQ(Core::Util::GetSketchbookFileSize(), 0);
    EXPECT_EQ(album_steps::PhotoIn(*this, 0), "empty");
}

TEST_F(Studio, TheTwentyFifthPhotoTakesThePlaceOfTheOldest) {
    OpenStudiosHouse(SavedState::AfterTutorial()
                         .Set(DGameKeyBundle::StudioScrollFirst, 1)
                         .Set(DGameKeyBundle::StudioCaptureFirst, 1));
    std::vector<std::string> photos = FillTheAlbum();
    TakeAPhotoOf(*this, GUEST);
    // The expected list loses its first name and gains the new one at the end, so this checks the
    // order of the files as well as their number.
    photos.erase(photos.begin());
    photos.push_back(Core::GameData::GetLastImageName());
    EXPECT_EQ(Core::Util::GetSketchbookFiles(), photos);
    EXPECT_TRUE(Heard("narr_kitten_34"));
    EXPECT_FALSE(Heard("narr_kitten_32") || Heard("narr_kitten_36"));
}

TEST_F(Studio, APhotoThatCannotBeWrittenIsOwnedUpToAndCostsNoOther) {
    OpenStudiosHouse();
    const std::vector<std::string> photos = FillTheAlbum();
    // Both ways out of the error are tried. Writing to /dev/full fails for want of space, so a
    // draft that goes through this link cannot be saved. Creating a link throws if the name is
    // taken, so the second round also needs the first one's draft.part to be gone.
    for (const bool leavesByBackKey : {false, true}) {
        // A full disk, which stops root too.
        std::filesystem::create_symlink("/dev/full", Core::Util::SketchbookFolder() / "draft.part");
        EnterStudio(*this, GUEST);
        FinishDecorating(*this);
        PressShutter(*this);
        WaitSeconds(1);
        Shot("error");
        EXPECT_TRUE(Sees(Saying("could not be saved")));
        // One error is expected in each round, so those of the first must not be counted again in
        // the second.
        EXPECT_EQ(TakeErrors().size(), 1);
        EXPECT_EQ(Count("Card") + Count("Canvas/Album") + Count("Viewfinder"), 0);
        leavesByBackKey ? Back() : TapWhenShown(Saying("OK"));
        WaitForHouse(*this);
        EXPECT_FALSE(Sees(Saying("could not be saved")));
        WaitSeconds(5);
    }
    EXPECT_EQ(Core::Util::GetSketchbookFiles(), photos);
    EXPECT_FALSE(Core::GameData::SaveNewImage());
    EXPECT_EQ(Core::GameData::GetLastImageName(), "");
}

TEST_F(Studio, EveryEntryCanBePutOnTheStageAndTakenOffAgain) {
    OpenStudiosHouse(SavedState::EverythingOwned());
    EnterStudio(*this, CAT_TYPE::pompitto);
    // This guest already stands on the stage as cat 0, so choosing that entry takes it off and the
    // counts below start from an empty stage.
    Choose(*this, cat, 0);
    EXPECT_EQ(Count(With("StudioItem")), 0);
    for (const StudioType type : {cat, big, small}) {
        for (int i = 0; i < StudioDB::Count(type); ++i) {
            Choose(*this, type, i);
            Shot(fmt::format("{}_{}", type, i));
            EXPECT_EQ(Count(Item(type, i)), 1);
            // The panel is still open with the slot in view, so a plain tap is enough to take the
            // item off again.
            Tap(fmt::format("Slot_{}_{}", type, i));
            EXPECT_EQ(Count(With("StudioItem")), 0);
        }
    }
    for (int i = 0; i < StudioDB::Count(particle); ++i) {
        Choose(*this, back, i + 1);
        Choose(*this, particle, i);
        Shot(fmt::format("place{}", i));
        EXPECT_EQ(Find("Studio/Background").sprite, fmt::format("studio_back_{}", i + 1));
        // The count must be one in every round, so no effect may linger beside the next.
        EXPECT_EQ(Count(With("ParticleSystem").Under("Studio")), 1);
        Choose(*this, particle, i);
    }
    Back();
    WaitForHouse(*this);
    EXPECT_EQ(Core::Util::GetSketchbookFileSize(), 0);
}

TEST_F(Studio, TheItemTouchedLastTakesTheNextTouchAndACatComesDownAgain) {
    OpenStudiosHouse();
    EnterStudio(*this, GUEST);
    const Selector guest = Item(cat, GUEST_INDEX);
    Place(*this, big, 0, {1.5f, 0});
    Drag(guest, drive::WorldToScreen({1.5f, 0}));
    WaitSeconds(0.5);
    const auto body = Find(guest).object->GetComponentInChildren<SkeletonAnimation>();
    EXPECT_TRUE(body->FlipX());
    EXPECT_EQ(body->Object()->LocalPosition().y, 0);

    // The drag starts from a point of the world, not from the cat, because both items lie there
    // and the one in front takes the touch. The cat was moved last, so it must go and the other
    // must stay.
    Drag(drive::WorldToScreen({1.5f, 0}), drive::WorldToScreen({-3, 0}));
    EXPECT_NEAR(Find(guest).world.x, -3, 0.1f);
    EXPECT_NEAR(Find(Item(big, 0)).world.x, 1.5f, 0.1f);
    EXPECT_FALSE(body->FlipX());
}

TEST_F(Studio, TheFrameWandersUntilItIsTouchedAndStaysOnTheScreen) {
    OpenStudiosHouse();
    EnterStudio(*this, GUEST);
    FinishDecorating(*this);
    const auto frame = [this] { return Find("Viewfinder").world; };
    WaitUntil("the frame is at the left edge", [&] { return frame().x < -1.7f; }, 16);

    // The point is out of reach, so the frame stops at its limit. Half of it is 4.4 by 2.475
    // units, which puts its edges at 1.72 + 4.4 = 6.12 and -0.86 - 2.475 = -3.335, within the
    // screen's 6.4 and -3.6.
    AimAt(*this, {6, -3.4f});
    EXPECT_LT(Distance(frame(), {1.72f, -0.86f}), 0.02f);
    const Vec2 aimed = frame();
    // A press that begins on the shutter and ends elsewhere takes no photo. The six seconds after
    // it show that a frame once touched no longer wanders.
    Drag("Shutter", Vec2(640, 360));
    WaitSeconds(6);
    EXPECT_EQ(frame(), aimed);
    EXPECT_EQ(Core::Util::GetSketchbookFileSize(), 0) << "the finger left the shutter";
    EXPECT_TRUE(Heard("studio_cat_photo"));

    PressShutter(*this);
    WaitForSound("studio_photo_in");
    // Leaving early by the back key must not cost the photo already taken.
    Back();
    WaitForHouse(*this);
    EXPECT_EQ(Core::Util::GetSketchbookFileSize(), 1);
}

}  // namespace
}  // namespace Tuvani::Velvetpaw
