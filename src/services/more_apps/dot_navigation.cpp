/*
 * Clones a hidden dot once per page and lights the one at the current index. Init appends to the
 * row, so Clear has to come before another Init.
 */
#include "services/more_apps/dot_navigation.h"

#include "engine/ui/toggle.h"

namespace Zelva {

REGISTER_COMPONENT(DotNavigation);

void DotNavigation::Init(int count) {
    _dotPrefab->SetActive(false);
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> dot = Instantiate(_dotPrefab, _dotPrefab->Parent());
        dot->SetActive(true);
        _toggleList.push_back(dot->GetComponent<Toggle>());
    }
    On(0);
}

void DotNavigation::On(int index) {
    // An index outside the row leaves no dot lit.
    for (int i = 0; i < std::ssize(_toggleList); ++i) _toggleList[i]->SetIsOn(i == index);
}

void DotNavigation::Clear() {
    for (const Ref<Toggle>& dot : _toggleList) Destroy(dot->Object());
    _toggleList.clear();
}

}  // namespace Zelva
