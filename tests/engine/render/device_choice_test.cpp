/*
 * Runs ChooseDrawing over a table of requests, renderer names and width flags, and compares each
 * drawing it returns with the one its row expects.
 */
#include "engine/render/device_choice.h"

#include "support/engine_test.h"

using namespace engine;

namespace {

// The card's name holds "LLVM 15.0.6" just as the software renderer's does, so that text alone
// cannot decide the choice. A request of "gl" wins over a software renderer, and "soft" wins over
// a card.
TEST_F(EngineTest, TheDrawingIsChosenByTheEnvironmentAndInMemoryWhereOpenGlDrawsOnTheProcessor) {
    constexpr std::string_view SOFTWARE = "llvmpipe (LLVM 15.0.6, 256 bits)";
    constexpr std::string_view CARD = "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)";
    const struct {
        const char* asked;
        std::string_view renderer;
        bool drawsWidely;
        Drawing chosen;
    } cases[] = {
        // clang-format off
        {nullptr, SOFTWARE, true, Drawing::InMemory},
        {nullptr, "softpipe", true, Drawing::InMemory},
        {nullptr, SOFTWARE, false, Drawing::OpenGl},
        {nullptr, CARD, true, Drawing::OpenGl},
        {"", "", true, Drawing::OpenGl},
        {"soft", CARD, false, Drawing::InMemory},
        {"gl", SOFTWARE, true, Drawing::OpenGl},
        {"Soft", CARD, true, Drawing::OpenGl},  // reported, and taken as not asked
        // clang-format on
    };
    for (const auto& [asked, renderer, drawsWidely, chosen] : cases) {
        EXPECT_EQ(ChooseDrawing(asked, renderer, drawsWidely), chosen)
            << (asked ? asked : "none") << " on " << renderer << (drawsWidely ? "" : ", narrow");
    }
}

}  // namespace
