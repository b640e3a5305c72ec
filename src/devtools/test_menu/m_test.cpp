#include "devtools/test_menu/m_test.h"

namespace Zelva {

void MTest::AddButton(const std::string& path, Action action) {}
void MTest::Clear() {}

}  // namespace Zelva
