#pragma once

#include <deque>

#include "foundation/library.h"

namespace Tuvani::Velvetpaw {

class FoodCustomer;

/// The line in front of the food truck: who comes next, what they order, and the coins that they leave.
class FoodCustomerCreator : public Component {
public:
    void Describe(Fields& fields) override;

    /// Every common kind of cat but the cook's own, shuffled.
    void CreateCustomerQueue();
    /// Makes the queue if there is none.
    void Init();
    void Release();

    /// That many customers walk in, one after another.
    void EnterCustomerStart(int count);
    /// The line moves up, and a new customer joins its end.
    void CreateCustomer();
    void CustomerMoveNext();
    /// The counter is free again.
    void EnterNextCustomer();
    /// Takes it out of the line. Its kind will come again after all the others.
    void RemoveCustomer(Ref<FoodCustomer> customer);

    /// One or two dishes, none of which was in the order before.
    std::vector<int> GetOrderList();
    /// A customer pays.
    void CustomerCalculate();

    const std::vector<Ref<FoodCustomer>>& CustomerList() const { return _customerList; }
    /// The kinds still to come.
    const std::deque<int>& CustomerQueue() const { return _customerQueue; }

private:
    void CustomerEnqueue(int catIndex) { _customerQueue.push_back(catIndex); }
    int CustomerDequeue();
    void OnCoinLanded(Ref<SceneObject> coin);

    Ref<FoodCustomer> _instanceCustomer;
    Ref<SceneObject> _customerParent;
    Ref<SceneObject> _posTransform;  ///< the cash box
    Ref<SceneObject> _coinStartPivot;
    Ref<SceneObject> _coinEndPivot;
    std::vector<Ref<SceneObject>> _coins;

    std::vector<Ref<FoodCustomer>> _customerList;
    std::deque<int> _customerQueue;
    std::vector<int> _prevOrderList;
    int _calculateCount = 0;  ///< customers who have paid
};

}  // namespace Tuvani::Velvetpaw
