/*
 * Runs the tour program to its end in a temporary folder and compares whole files, so two equal
 * pictures would leave fewer than six in the set even if each is a PNG.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/engine.h"
#include "support/child_process.h"

namespace {

TEST(TourLong, LeavesSixDifferentPictures) {
    const TemporaryFolder folder;
    ChildProcess tour({engine::ExecutableFolder() / "velvetpaw-tour", folder.Path()});
    ASSERT_EQ(tour.Wait(), 0) << tour.Errors();

    std::set<std::string> pictures;
    for (const std::string name : {"title", "house", "garden", "dress_room", "run", "food"}) {
        const std::string picture = ReadWholeFile(folder.Path() / (name + ".png"));
        EXPECT_TRUE(picture.starts_with("\x89PNG")) << name;
        pictures.insert(picture);
    }
    EXPECT_EQ(pictures.size(), 6u);
}

}  // namespace
