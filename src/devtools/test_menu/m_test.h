#pragma once

#include <string>

#include "foundation/library.h"

namespace Zelva {

/// The developers' menu of test buttons. A path such as "Nav@Refresh" names the folders and then the button.
/// Registration is switched off: the hook keeps nothing, so a registered action never runs.
class MTest : public Component {
public:
    static void AddButton(const std::string& path, Action action);
    static void Clear();
};

}  // namespace Zelva
