#pragma once

#include "services/sound/sound_source.h"

namespace engine {
class AudioSource;
}

namespace Zelva {

enum class EAudioState { Playing, Pause };

/// What a play started. It is empty, and false, when nothing did.
struct SourceData {
    /// The length reported for an interval loop.
    static constexpr float ENDLESS = -1;

    explicit operator bool() const { return length != 0; }

    std::string key;
    ESoundType eType = ESoundType::Bgm;
    EAudioState eState = EAudioState::Playing;
    float length = 0;      // of the chosen clip, in seconds
    std::string filename;  // the chosen clip's name
    float delay = 0;
};

/// One live sound under its channel's root.
class SourceObject : public Component {
public:
    SourceData sourceData;
    /// Runs when the sound ends by itself, never when it is stopped.
    Action OnEndCallback;
    Ref<AudioSource> audioSource;
};

}  // namespace Zelva
