#pragma once

#include <string>

#include "foundation/library.h"

/// What the studio, the album and the house tell each other about photos.
namespace Tuvani::Velvetpaw::Core::GameData {

/// A photo was saved, and the album has not shown it yet.
bool& SaveNewImage();

/// The file name of the latest photo, even if it has been deleted since; empty before the first.
std::string GetLastImageName();
void SetLastImageName(const std::string& name);

/// The sketchbook's tutorial is still to be shown.
bool IsSketchbookTutorial();
void DoneSketchbookTutorial();

}  // namespace Tuvani::Velvetpaw::Core::GameData
