#pragma once

#include "engine/skeleton/skeleton_player.h"
#include "engine/tween/tween.h"
#include "foundation/library.h"

namespace Tuvani::Velvetpaw {

class FoodCustomerCreator;
class FoodCustomerTalk;
class FoodItem;

/// A cat that queues at the food truck, orders, eats and pays, or leaves in a huff when it has waited too long.
class FoodCustomer : public Component {
public:
    void Describe(Fields& fields) override;

    /// Stands at the end of the line, with a new order in mind.
    void Init(int catIndex);
    /// Back to the pool.
    void Release();
    /// Walks one place up the line, and orders if that is the counter.
    void MoveNextPoint();

    bool OrderFoodConfirm(int foodIndex) const;
    /// A dish of its order is on its way.
    void Joy(Ref<FoodItem> foodItem);
    /// That dish has landed on the plate.
    void FoodEat(Ref<FoodItem> foodItem);
    /// Turns a dish down.
    void Fail();
    /// Gives up, and makes room for the next.
    void Leave();

    /// After an advert: the next dish is all that it wants.
    void ContinueReady();
    /// It will neither count nor pay.
    void OnADSSkip() { _adsSkip = true; }
    /// Waits for ever, with its balloon above the tutorial's dim.
    void TutorialOn();
    void TutorialOff();
    void TalkHide();

    bool IsOrder() const { return _isOrder; }
    bool ADSSkip() const { return _adsSkip; }
    int PointIndex() const { return _pointIndex; }
    int CatIndex() const { return _catIndex; }
    /// The dishes that it still wants; one may be there twice.
    const std::vector<int>& FoodOrderList() const { return _foodOrderList; }

private:
    void Reset();
    void Order();
    Task TimePlay();
    void RemoveOrderIndex(int foodIndex);
    void Swallow(Ref<FoodItem> foodItem);
    void GoToCalculate();
    Tween Quit();
    TrackEntry SetAnimationPlay(std::string_view animation, bool loop);
    void QueueAnimation(std::string_view animation, bool loop);

    Ref<FoodCustomerTalk> _talk;
    Ref<FoodCustomerCreator> _foodCustomerCreator;
    Ref<SkeletonPlayer> _skeleton;
    std::vector<Ref<SceneObject>> _points;  ///< from the counter to the end of the line

    std::vector<int> _foodOrderList;
    int _catIndex = 0;
    int _pointIndex = 0;
    bool _isOrder = false;
    bool _adsSkip = false;
    bool _hasPaid = false;
};

}  // namespace Tuvani::Velvetpaw
