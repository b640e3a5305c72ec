#pragma once

#include "toys/toy_interaction.h"

namespace Tuvani::Velvetpaw {

/// Cats play shop. The first to come sells, and calls those nearby; they queue, are served in turn, eat and leave.
/// The seats are the places of the line: the seller's, the one at the counter, and the queue behind that.
class ToyInteractionIcecream : public ToyInteraction {
public:
    void Describe(Fields& fields) override;

    void OnPlay(Ref<CatModel> cat) override;
    void OnStop(Ref<CatModel> cat) override { OutCat(cat); }
    void CatOut(Ref<CatModel> cat) override { OutCat(cat); }
    bool IsFull() const override { return _catList.size() >= _pivots.size(); }
    bool IsEmptyAll() const override { return _catList.empty(); }
    bool IsEmptyAny() const override { return !IsFull(); }
    void CatSetup(Ref<CatModel> cat) override;
    void Release() override;

    bool IsSoldOut() const { return _sellCount >= _sellMaxCount; }

private:
    static constexpr int SELLER = 0;
    static constexpr int COUNTER = 1;

    struct Visitor {
        Ref<CatModel> cat;
        int place = SELLER;  // where it stands or is walking to, which lags behind its index when the line moves up
        Subscription walk;
        Tween hop;
    };

    void InputCat(Ref<CatModel> cat);
    void OutCat(Ref<CatModel> cat);
    void WaitForCustomers();
    void ReadySeller(Ref<CatModel> cat);
    void NearByCatcall();

    void CatLine();
    void WalkTo(Visitor& visitor, int place);
    void CatInLineOrderOrLook(Ref<CatModel> cat, int place);
    void OrderIcecream(Ref<CatModel> customer);
    void OnEaten(Ref<CatModel> customer);

    void LeaveCat(Ref<CatModel> cat);
    void LeaveCatAll();
    void LeaveCatAnimation(Visitor visitor);
    void SellIdle();
    void IcecreammIdle();

    std::vector<Visitor>::iterator Find(Ref<CatModel> cat);

    int _sellMaxCount = 5;
    float _waitCustomerTime = 10;

    std::vector<Visitor> _catList;  // in the order in which they came
    Ref<CatModel> _sellerCat;
    int _sellCount = 0;
    Subscription _waitTimer;
};

}  // namespace Tuvani::Velvetpaw
