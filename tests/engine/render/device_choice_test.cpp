#include "engine/render/device_choice.h"

#include "support/engine_test.h"

using namespace engine;

namespace {

TEST_F(EngineTest, TheDrawingIsChosenByTheEnvironmentAndOpenGlUntilAskedOtherwise) {
    constexpr std::string_view SOFTWARE = "llvmpipe (LLVM 15.0.6, 256 bits)";
    const struct {
        const char* asked;
        std::string_view renderer;
        Drawing chosen;
    } cases[] = {
        {"soft", "a graphics card", Drawing::InMemory},
        {"gl", SOFTWARE, Drawing::OpenGl},
        {nullptr, SOFTWARE, Drawing::OpenGl},
        {"", "a graphics card", Drawing::OpenGl},
        {"Soft", SOFTWARE, Drawing::OpenGl},  // reported, and taken as not asked
    };
    for (const auto& [asked, renderer, chosen] : cases) {
        EXPECT_EQ(ChooseDrawing(asked, renderer), chosen) << (asked ? asked : "none") << " on " << renderer;
    }
}

}  // namespace
