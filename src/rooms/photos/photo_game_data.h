#pragma once

#include "foundation/library.h"

/// What the studio, the album and the house tell each other about photos.
namespace Tuvani::Velvetpaw::Core::GameData {

/// A photo was saved, and the album has not shown it yet.
inline bool& SaveNewImage() {
    struct News {
        bool saved = false;
    };
    return PerRun<News>().saved;
}

}  // namespace Tuvani::Velvetpaw::Core::GameData
