/*
 * Keeps two lists that feed each other: _customerQueue holds the kinds of cat waiting for a turn,
 * _customerList the customers now in line. CreateCustomer takes a kind from the front of the queue
 * and RemoveCustomer puts it back at the end. FoodCustomer calls back here when it has eaten or
 * given up, to free its place and let the line move. When it pays, coins fly to the cash box, and
 * the last to land counts the customer.
 */
#include "minigames/food/food_customer_creator.h"

#include "foundation/common/d_common.h"
#include "foundation/effects/d_effect_manager.h"
#include "foundation/pool/m_object_pool.h"
#include "minigames/food/food_customer.h"
#include "minigames/food/food_game_manager.h"
#include "minigames/food/food_ui.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr int CUSTOMER_KINDS = static_cast<int>(CAT_TYPE::rainbow);  // all before it
constexpr float ENTRY_INTERVAL = 0.45f;
constexpr float COIN_SECONDS = 0.35f;
constexpr float COIN_INTERVAL = 0.2f;
constexpr float COIN_END_SCALE = 0.2f;
constexpr float CASH_BOX_SQUASH = 0.85f;
constexpr float CASH_BOX_SECONDS = 0.25f;

}  // namespace

REGISTER_COMPONENT(FoodCustomerCreator);

void FoodCustomerCreator::Describe(Fields& fields) {
    fields("instanceCustomer", _instanceCustomer)("customerParent", _customerParent)("posTransform", _posTransform);
    fields("coinStartPivot", _coinStartPivot)("coinEndPivot", _coinEndPivot)("coins", _coins);
}

void FoodCustomerCreator::CreateCustomerQueue() {
    const std::vector<int> kinds = DCommon::GetRandomIndexList(CUSTOMER_KINDS, CUSTOMER_KINDS);
    _customerQueue.assign(kinds.begin(), kinds.end());
    std::erase(_customerQueue, static_cast<int>(GameScene::GameInfoData().PlayCatType));
}

void FoodCustomerCreator::Init() {
    // Keeps a queue that is already there, so the cats shown in the cut scene are the ones who
    // then come. After Release it is empty and gets shuffled anew.
    if (_customerQueue.empty()) CreateCustomerQueue();
}

void FoodCustomerCreator::Release() {
    // Asks the parent object and not _customerList, because customers on their way out have left
    // the list but still have to go back to the pool.
    for (const auto& customer : _customerParent->GetComponentsInChildren<FoodCustomer>()) customer->Release();
    _customerList.clear();
    _customerQueue.clear();
    _calculateCount = 0;
}

// With a count of 4, customers enter at 0, 0.45, 0.9 and 1.35 s.
void FoodCustomerCreator::EnterCustomerStart(int count) {
    CreateCustomer();
    for (int i = 1; i < count; ++i) {
        DCommon::DelayCallback(static_cast<float>(i) * ENTRY_INTERVAL, {this, &FoodCustomerCreator::CreateCustomer});
    }
}

void FoodCustomerCreator::CreateCustomer() {
    // The line moves before the newcomer is added, so that it frees the last point and the
    // newcomer itself stays there.
    CustomerMoveNext();
    const Ref<FoodCustomer> customer = MObjectPool::Spawn(_instanceCustomer, _customerParent);
    customer->Object()->SetActive(true);
    customer->Init(CustomerDequeue());
    _customerList.push_back(customer);
}

int FoodCustomerCreator::CustomerDequeue() {
    // Throws on an empty queue, where pop_front alone would be undefined.
    const int catIndex = _customerQueue.at(0);
    _customerQueue.pop_front();
    return catIndex;
}

void FoodCustomerCreator::CustomerMoveNext() {
    if (_customerList.empty()) return;
    const Ref<FoodCustomer> first = _customerList.front();
    // Joy empties the order when the last dish is sent, so the line also holds while that dish is
    // in the air.
    if (first->PointIndex() == 0 && first->FoodOrderList().empty()) return;  // it is still eating
    for (const auto& customer : _customerList) customer->MoveNextPoint();
}

void FoodCustomerCreator::EnterNextCustomer() {
    const auto game = FoodGameManager::instance();
    if (game->GAMESTATUS() == GAME_STATUS::SUCCESS || game->IsTutorial()) return;
    // A customer counts as paid only when the last coin lands, so the one who has just finished
    // eating is not yet included here.
    _calculateCount < game->DBFoodGameData().customerCount ? CreateCustomer() : CustomerMoveNext();
}

void FoodCustomerCreator::RemoveCustomer(Ref<FoodCustomer> customer) {
    // A second call for the same customer erases nothing and so does not queue its kind twice.
    if (std::erase(_customerList, customer) > 0) CustomerEnqueue(customer->CatIndex());
}

std::vector<int> FoodCustomerCreator::GetOrderList() {
    const DBFoodGameData& level = FoodGameManager::instance()->DBFoodGameData();
    std::vector<int> order(level.GetOrder());
    std::vector<int> dishes = DCommon::GetRandomIndexList(level.foodCount, level.foodCount);
    for (const int previous : _prevOrderList) std::erase(dishes, previous);

    if (_prevOrderList.empty()) {
        // The first order takes the head of the shuffled list, so its dishes differ. The level
        // must offer at least as many dishes as the order asks for.
        std::copy_n(dishes.begin(), order.size(), order.begin());
    } else if (dishes.size() == 1) {
        // With three dishes and {0, 2} ordered before, only 1 is left, and the order is {1} even
        // where the level asks for two.
        order = dishes;
    } else {
        // Picks independently, so the same dish can come twice.
        std::ranges::generate(order, [&] { return Random::Pick(dishes); });
    }
    return _prevOrderList = order;
}

void FoodCustomerCreator::CustomerCalculate() {
    // The money is booked at once; the display follows as the coins land.
    FoodGameManager::instance()->SetCoin();
    Extension::Play("cook_2_cook_coin");
    float delay = 0;
    for (const Ref<SceneObject>& coin : _coins) {
        coin->SetActive(true);
        coin->SetPosition(_coinStartPivot->Position());
        Tween::Scale(coin, COIN_END_SCALE, COIN_SECONDS).From(1).SetEase(Ease::InQuad).SetDelay(delay);
        Tween::Jump(coin, _coinEndPivot->Position(), 1, 1, COIN_SECONDS).SetDelay(delay).OnComplete(this, [this, coin] {
            OnCoinLanded(coin);
        });
        // Coin i lands i × 0.2 + 0.35 s after the start, the third at 0.75 s. The last in _coins
        // is therefore the last to land, which OnCoinLanded relies on.
        delay += COIN_INTERVAL;
    }
}

void FoodCustomerCreator::OnCoinLanded(Ref<SceneObject> coin) {
    PlayEffect("food/07_mini_splash", coin->Position() - Vec2(0, 1));
    // A squash takes 0.5 s there and back, but coins land 0.2 s apart. Without the kill and the
    // reset to 1, the next squash would start from a box already pressed flat and return to that.
    Tween::Kill(_posTransform);
    _posTransform->SetLocalScale(1);
    Tween::ScaleY(_posTransform, CASH_BOX_SQUASH, CASH_BOX_SECONDS).SetLoops(2, LoopType::Yoyo);
    coin->SetActive(false);

    const Ref<FoodUI> hud = FoodGameManager::instance()->FoodUI();
    if (coin != _coins.back()) return hud->SetCoinView();
    ++_calculateCount;
    hud->SetCoin();
}

}  // namespace Tuvani::Velvetpaw
