#pragma once

#include "foundation/library.h"

/// Asks for a rating: a good one leads to the store, a poor one to a written review for the maker.
namespace Zelva::ReviewPrompt {

/// The settings popup is on this track too, and so comes back when the rating is over.
constexpr int TRACK = 0;

/// Counts this run, and asks in every third of the first fifteen that are online.
void AskIfDue();
/// `onSend` runs when a written review has been answered, or has failed.
void ShowReviewStarPopup(Action onSend = {});

}  // namespace Zelva::ReviewPrompt
