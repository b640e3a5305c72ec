/*
 * Checks that two ways of finding the texture pages near the cameras agree. For each camera, the
 * draw order adds pages straight to one list and also builds a render pass over the same enlarged
 * area, and the passes of all cameras are then turned into the list to compare with. The fixture
 * repeats this at three scroll positions, in the house and in the garden, with everything owned.
 */
#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/render/page_copies.h"
#include "engine/scene/scenes.h"
#include "journeys/journey.h"
#include "journeys/world_steps.h"

using namespace engine;
using namespace world_steps;

namespace {

/// The pages round each camera's view, found as the look round finds them and as the passes of those views have them:
/// each page with the same sizes wanted and the same nearness.
void ExpectTheLookRoundToFindWhatPassesWouldDraw() {
    const DrawOrder order(Scenes::Top());
    std::vector<PageNear> found;
    std::vector<RenderPass> passes;
    for (const Ref<Camera>& camera : Camera::All()) {
        const Rect view = camera->WorldRect();
        const Rect viewport = camera->PixelRect();
        // One view size is added on each side, so a view from 0 to 10 becomes -10 to 30 - 10 = 20,
        // three times as wide and high.
        const Rect around{view.min - view.Size(), view.max + view.Size()};
        const Rect viewportAround{viewport.min - viewport.Size(), viewport.max + viewport.Size()};
        order.AddPagesSeen(*camera, around, viewportAround, found);
        passes.push_back(order.CameraPass(*camera, around, viewportAround));
    }

    const std::vector<PageNear> drawn = PagesNear(passes);
    // Two empty lists would agree as well, so a scene with too few pages must not pass.
    EXPECT_GT(drawn.size(), 10u);
    ASSERT_EQ(found.size(), drawn.size());
    for (const PageNear& page : drawn) {
        const auto same =
            std::ranges::find(found, page.page.texture, [](const PageNear& near) { return near.page.texture; });
        // Ends this helper before `same` is dereferenced below; the caller still goes on to its
        // next scroll position.
        ASSERT_NE(same, found.end()) << page.page.texture->Width() << " x " << page.page.texture->Height();
        EXPECT_EQ(same->page.shrunk, page.page.shrunk);
        EXPECT_EQ(same->page.sharp, page.page.sharp);
        EXPECT_EQ(same->away, page.away);
    }
}

}  // namespace

class ReadingAhead : public Journey {
protected:
    void LookRoundAlong() {
        for (const float x : {-100.0f, 0.0f, 100.0f}) {
            ScrollTo(*this, x);
            WaitSeconds(0.5);
            ExpectTheLookRoundToFindWhatPassesWouldDraw();
        }
    }
};

TEST_F(ReadingAhead, TheLookRoundTheHouseFindsThePagesThatPassesWouldDraw) {
    OpenHouse(*this, SavedState::EverythingOwned());
    LookRoundAlong();
}

TEST_F(ReadingAhead, TheLookRoundTheGardenFindsThePagesThatPassesWouldDraw) {
    OpenGarden(*this, SavedState::EverythingOwned().InGarden());
    LookRoundAlong();
}
