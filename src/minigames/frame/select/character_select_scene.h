#pragma once

#include "data/define.h"
#include "engine/tween/tween.h"
#include "foundation/scenes/d_content_base.h"

namespace Tuvani::Velvetpaw {

class GameSelectCat;

/// The stage on which the grown cats sleep until the child wakes one to play the chosen game.
class CharacterSelectScene : public DContentBase {
public:
    void Describe(Fields& fields) override;
    Task Load() override;
    void Release() override { OffGuide(); }

    void OnSelectCat(Ref<GameSelectCat> cat);

    CAT_TYPE SelectCat = CAT_TYPE::none;
    CAT_TYPE PrevCat = CAT_TYPE::none;

private:
    void CheckButtonOn();
    void Confirm();
    void LoadGame();
    void MoveSparkle(Vec2 position);
    void UpdatePurring();
    /// Now and then one of the other owned cats pulses.
    void OnGuide();
    void OffGuide();

    Ref<CustomUIButton> _checkBtn;
    std::vector<Ref<GameSelectCat>> _cats;
    Ref<SceneObject> _particle;

    bool _initButton = false;
    bool _isConfirmed = false;  ///< a second spotlight would kill the tweens of the loading screen
    std::optional<Subscription> _disposable;
    std::vector<Ref<GameSelectCat>> _guideCatList;
    Tween _particleSequence;
};

}  // namespace Tuvani::Velvetpaw
