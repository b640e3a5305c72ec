/*
 * Sends analytics events before and after the manager becomes ready and reads what reached the
 * trace. The entry event, sent straight after Init, is missing from it.
 */
#include "services/analytics/firebase_manager.h"

#include <gmock/gmock.h>

#include "engine/core/trace.h"
#include "support/engine_test.h"

namespace Zelva {
namespace {

using Analytics = EngineTest;

TEST_F(Analytics, DropsEventsUntilItIsReady) {
    const auto analytics = FirebaseManager::Instance();
    analytics->Init();
    analytics->GameEntry("zelva_logo");
    RunFrames(2);
    analytics->ContentsPlaytimeStart("closet");
    analytics->ContentsClick("album");
    analytics->ContentsPlaytimeEnd();
    // Playtime is reported when it ends, hence after the click, and each report comes as a total
    // and a named event.
    EXPECT_THAT(Trace::Take(Trace::Kind::Event),
                testing::ElementsAre("contents_click_all", "contents_click_album", "contents_playtime_all",
                                     "contents_playtime_closet"));
}

}  // namespace
}  // namespace Zelva
