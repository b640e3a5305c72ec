#pragma once

#include <string>

#include "foundation/library.h"

namespace Tuvani::Velvetpaw {

class CatBalloonUI;
class CatModel;

/// A cat's second stage. The baby asks for a bottle, drinks it, asks to grow, and grows.
class CatBabyModel : public Component {
public:
    void Init(Ref<CatModel> catModel);
    void Release() { SetEnabled(false); }

    /// Asks for whatever it needs next.
    void ShowBallon();
    void EatMilk();
    /// Asks to grow.
    void OnBalloon();

private:
    bool IsFirstCat() const;
    bool IsDoorCat() const;
    void AskForBottle();
    Task ExplainGrowing();
    void Ask(const std::string& picture, Action onTapped);
    void CloseBalloon();
    void StartGrowing();
    void Grow();

    Ref<CatModel> _catModel;
    Ref<CatBalloonUI> _balloon;
};

}  // namespace Tuvani::Velvetpaw
