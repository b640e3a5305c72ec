#include "data/d_game_key_bundle.h"
#include "data/game_data.h"
#include "data/saved/user_data.h"
#include "data/user_control.h"
#include "journeys/journey.h"
#include "journeys/world_steps.h"

using namespace Tuvani::Velvetpaw;
using namespace world_steps;

class House : public Journey {};

TEST_F(House, ACatCanBeCarriedToAnotherRoom) {
    OpenHouse(*this);
    Shot("home");
    CarryCat(*this, CAT_TYPE::orange, {-18, -2});
    WaitSeconds(1);
    EXPECT_NEAR(Find(Cat(CAT_TYPE::orange)).world.x, -18, 1);
    EXPECT_TRUE(Sees(Cat(CAT_TYPE::orange)));
}

TEST_F(House, EveryDecorationAnswersATap) {
    OpenHouse(*this, SavedState::AfterTutorial().GardenOpen());
    for (const float x : {-18.0f, -12.0f, 0.0f, 13.5f, 23.0f, 32.0f, 41.0f}) {
        ScrollTo(*this, x);
        ShotAtEachShape(fmt::format("room_{}", x));
    }
}
