#include "data/user_control.h"

namespace Tuvani::Velvetpaw::UserControl {
namespace {

struct Live {
    std::unique_ptr<Velvetpaw::UserData> data;
};

}  // namespace

void Init() {
    // Records reach each other through the root while they are being built.
    PerRun<Live>().data = std::make_unique<Velvetpaw::UserData>();
    UserData().Init();
}

Velvetpaw::UserData& UserData() {
    const auto& data = PerRun<Live>().data;
    if (!data) throw std::logic_error("the saved state has not been read yet");
    return *data;
}

}  // namespace Tuvani::Velvetpaw::UserControl
