#pragma once

#include "data/tables/db_rows.h"
#include "minigames/frame/game_manager.h"

namespace Tuvani::Velvetpaw {

class FoodBG;
class FoodCustomer;
class FoodCustomerCreator;
class FoodItem;
class FoodItemCreator;
class FoodMenuBoard;
class FoodPlayerController;
class FoodTutorial;
class FoodUI;

/// The food game: the chosen cat cooks in a truck, and the child taps the dishes that the customers order. The status
/// is PLAY only while a customer waits at the counter.
class FoodGameManager : public GameManagerOf<FoodGameManager> {
public:
    enum class FoodGameThema { fast, candy, bakery };
    BOOST_DESCRIBE_NESTED_ENUM(FoodGameThema, fast, candy, bakery)

    void Describe(Fields& fields) override;

    void SetThema() override;
    void Init() override;
    void Release() override;
    void Quit() override;

    /// Judges a tapped dish, and says whether it was ordered.
    bool SelectFood(Ref<FoodItem> foodItem);
    /// The dish has landed on the plate.
    void EatFood(Ref<FoodItem> foodItem);
    /// This customer has reached the counter.
    void CurrentCustomer(Ref<FoodCustomer> customer);
    /// The customer at the counter has run out of patience.
    void CurrentCustomerLeave();
    void CompletedCustomer();
    /// A customer pays.
    void SetCoin();

    Ref<Velvetpaw::FoodItemCreator> FoodItemCreator() const { return _foodItemCreator; }
    Ref<Velvetpaw::FoodCustomerCreator> FoodCustomerCreator() const { return _foodCustomerCreator; }
    Ref<Velvetpaw::FoodUI> FoodUI() const { return _foodUI; }
    const Velvetpaw::DBFoodGameData& DBFoodGameData() const { return _level; }
    int CompletedCustomerCount() const { return GameResultData.score1; }
    bool IsTutorial() const { return _isTutorial; }

    FoodGameThema Thema{};

private:
    Task GameTutorial() override;
    Task GameStart() override;
    Task GameContinueAfterADS() override;
    Task GameRestart() override;
    Task GameCompleted() override;

    void StopAtCounter();
    Task Succeed();

    Ref<FoodMenuBoard> _foodMenu;
    Ref<Velvetpaw::FoodUI> _foodUI;
    Ref<Velvetpaw::FoodItemCreator> _foodItemCreator;
    Ref<Velvetpaw::FoodCustomerCreator> _foodCustomerCreator;
    Ref<FoodPlayerController> _playerController;
    Ref<FoodBG> _foodBg;
    Ref<FoodTutorial> _tutorial;

    Velvetpaw::DBFoodGameData _level;
    Ref<FoodCustomer> _foodCustomer;
    bool _isTutorial = false;
};

}  // namespace Tuvani::Velvetpaw
