#pragma once

#include "toys/toy_item.h"

namespace engine {
class SkeletonAnimation;
}

namespace Tuvani::Velvetpaw {

class CombineUI;

/// The machine that makes a new egg from two cats. A card above it shows which two.
class ToyItemCombine : public ToyItem {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    void Release() override;
    void Refresh() override;

    /// While the machine is open and empty, shows the next recipe that the player still lacks.
    void ShowCombineUIRefresh();
    void ShowCombineUI(const DBCatData& recipe);
    void CloseCombineUI();

    void CatIn(Ref<CatModel> cat);
    /// The cat was taken off.
    void CatOut(Ref<CatModel> cat);
    /// Every cat jumps off.
    void CatOutAll();
    /// The cat jumps off, and the machine no longer counts on it.
    void RemoveCatmodel(Ref<CatModel> cat);
    /// Gives the egg of a running combine at once, and quietly: the house is about to be left.
    void CombineAnimationPass();

    /// From the press on the button until the egg is there.
    bool CombinePlaying() const { return _combinePlaying; }

private:
    void OneCatSeated();
    void TwoCatsSeated();
    void GetReady();
    void Disarm();
    void CombineButtonActive(bool active);
    void Combine();
    void FinishCombine();
    void SetCatsTouchable(bool touchable);
    void SpawnCard(const DBCatData& recipe);
    /// A cat that nobody joins is sent off.
    Task CoToyCombineWaitForAlone();
    void ToyCombineWaitForAloneRelease() { _coCatAlone.Dispose(); }

    Ref<SkeletonAnimation> _sk;
    Ref<UserInput> _combineBtn;
    Ref<SceneObject> _readyParticle;
    Ref<CombineUI> _combineUI;
    std::vector<Ref<CatModel>> _catModels;       // in order of arrival
    const DBCatData* _currentCatData = nullptr;  // the recipe in hand
    bool _combinePlaying = false;
    Subscription _coCatAlone;
    Subscription _sendOffTimer;  // for two cats whose egg the player has already
};

}  // namespace Tuvani::Velvetpaw
