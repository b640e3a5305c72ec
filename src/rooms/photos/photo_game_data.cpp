/*
 * Keeps the photo state shared between rooms: the news flag lasts for one run, while the last
 * image name and the tutorial mark go to storage.
 */
#include "rooms/photos/photo_game_data.h"

#include "data/d_game_key_bundle.h"
#include "engine/prefs/prefs.h"
#include "foundation/common/storage.h"

namespace Tuvani::Velvetpaw::Core::GameData {

// Returns a reference, so callers both set and clear the flag through it.
bool& SaveNewImage() {
    struct News {
        bool saved = false;
    };
    return PerRun<News>().saved;
}

std::string GetLastImageName() { return Prefs::GetString(DGameKeyBundle::SketchbookLastImage); }

void SetLastImageName(const std::string& name) { DCommon::SaveText(DGameKeyBundle::SketchbookLastImage, name); }

// Holds until DoneSketchbookTutorial stores 1.
bool IsSketchbookTutorial() { return DCommon::LoadToInt(DGameKeyBundle::SketchbookTutorial) == 0; }

void DoneSketchbookTutorial() { DCommon::SaveToInt(DGameKeyBundle::SketchbookTutorial, 1); }

}  // namespace Tuvani::Velvetpaw::Core::GameData
