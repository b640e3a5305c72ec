#pragma once

#include "data/define.h"

namespace engine {
class SkeletonPlayer;
}

namespace Zelva {
class UserInput;
}

namespace Tuvani::Velvetpaw {

class CharacterSelectScene;

/// One cat on the selection stage. It cheers when it is chosen, and goes back to sleep when another is.
class GameSelectCat : public Component {
public:
    void Describe(Fields& fields) override;

    /// Hides it, unless the player has this cat and it is grown.
    void Init(Ref<CharacterSelectScene> scene);
    CAT_TYPE Type() const { return _catType; }

private:
    void OnChoiceChanged(CAT_TYPE chosen);
    void PlayThenLoop(std::string_view once, std::string_view loop);

    Ref<CharacterSelectScene> _characterSelectScene;
    Ref<SkeletonPlayer> _skeleton;
    Ref<UserInput> _userInput;
    CAT_TYPE _catType{};
};

}  // namespace Tuvani::Velvetpaw
