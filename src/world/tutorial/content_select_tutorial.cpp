#include "world/tutorial/content_select_tutorial.h"

#include "data/saved/user_data.h"
#include "data/user_control.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(ContentSelectTutorial);

bool ContentSelectTutorial::CheckTutorial() const {
    const auto orange = UserControl::UserData().userCatData.GetCatData(CAT_TYPE::orange);
    return orange && orange->level > BABY_LEVEL;
}

Task ContentSelectTutorial::CoTutorial() {
    co_await Until([this] { return CheckTutorial(); });
}

}  // namespace Tuvani::Velvetpaw
