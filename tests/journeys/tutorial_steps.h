#pragma once

#include <functional>
#include <string>

#include "data/define.h"
#include "drive/driver.h"

/// The road of a new player, by taps and drags alone: from the logo to the end of the house's lessons.
namespace tutorial_steps {

using Tuvani::Velvetpaw::CAT_TYPE;

/// From the logo or the title: Play, and the intro, which is skipped if it can be. Ends in the house.
void EnterHouse(drive::Driver& game);

/// In the house, at any point of the lessons: does the one thing that the screen asks for, or else waits a moment.
/// The last lesson's visit to the cat selection is ended with the back key.
void TakeNextStep(drive::Driver& game);
/// Takes such steps until the condition holds.
void PlayUntil(drive::Driver& game, const std::string& what, const std::function<bool()>& condition);
/// Until the orange cat is grown, and the house is the child's own.
void PlayTutorial(drive::Driver& game);

/// In the house, at any time in the game: waits for the egg, hatches it, feeds the baby and lets it grow.
void RaiseCat(drive::Driver& game, CAT_TYPE type);

/// -1 for a cat that is not owned.
int LevelOf(CAT_TYPE type);
int LessonsDone();
/// The orange cat is grown.
bool IsOver();

}  // namespace tutorial_steps
