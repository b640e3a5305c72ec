#include "engine/physics/collider.h"
#include "minigames/run/items/run_item.h"

namespace Tuvani::Velvetpaw::RunGame {

/// A zone behind the cat, which takes whatever has passed back into the pool.
class RunRespawnBox : public Component {
    void Awake() override {
        GetComponent<BoxCollider>()->onTriggerEnter.Add(this, [](Ref<Collider> other) {
            if (const auto item = other->GetComponent<RunItem>()) item->Release();
        });
    }
};

REGISTER_COMPONENT(RunRespawnBox);

}  // namespace Tuvani::Velvetpaw::RunGame
