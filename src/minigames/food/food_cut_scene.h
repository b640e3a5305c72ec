#pragma once

#include "minigames/frame/game_cut_scene.h"

namespace engine {
class SkeletonPlayer;
class Sprite;
}  // namespace engine

namespace Tuvani::Velvetpaw {

/// The truck's shutter rolls up, and the first customers greet the cook.
class FoodCutScene : public GameCutScene {
public:
    void Describe(Fields& fields) override;

    Task ICutScene() override;

private:
    void ShowCustomers();

    Ref<SkeletonPlayer> _playerCat;
    std::vector<Ref<SkeletonPlayer>> _customerCats;
    Ref<Sprite> _truck;
    Ref<Sprite> _truckback;
    Ref<SkeletonPlayer> _truckshutter;
    Ref<Sprite> _menu;
};

}  // namespace Tuvani::Velvetpaw
