#pragma once

#include "drive/driver.h"

/// Plays the food game by comparing the picture in the speech balloon with the dishes on the platters.
namespace FoodBot {

/// The pictures in the open balloon that have no check mark yet.
std::vector<std::string> Order(const drive::Driver& driver);
std::vector<std::string> WaitForOrder(drive::Driver& driver);
/// Taps a dish of the order, and waits until it is back on its platter.
void Serve(drive::Driver& driver);
/// Taps a dish that is not in the order.
void Blunder(drive::Driver& driver);

}  // namespace FoodBot
