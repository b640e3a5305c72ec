#pragma once

#include "foundation/library.h"

namespace Zelva {

/// Starts the music again after the audio device has changed.
class AudioConfigurationHandler : public Component {
private:
    void OnEnable() override;
    void OnDisable() override { _notice.Dispose(); }
    void RestartMusic();

    Subscription _notice;
};

}  // namespace Zelva
