#pragma once

#include "services/sound/source_object.h"

namespace Zelva {

/// How the game plays sounds: by key, as the installed table's row says. `Extension::Play("contents_coin");`
/// A key that the table lacks is logged as an error.
class Extension : public Component {
public:
    /// `onEnded` runs only if the sound starts, and then ends by itself. Music that plays already is left alone.
    static SourceData Play(std::string_view key, Action onEnded = {});
    /// The same, but a play that does not start counts as ended, on the next frame. For whatever must go on.
    static SourceData PlayThen(std::string_view key, Action next);
    /// `co_await Extension::PlayAndWait(key);` goes on once the sound has ended, was stopped, or did not start.
    static Task PlayAndWait(std::string key);
    /// Plays at a place in the world: in full within `min` of the camera, and not at all beyond `max`. Such sounds
    /// stand still, so `dopplerLevel` changes nothing.
    static SourceData Play3D(std::string_view key, Vec2 position, float min = 1.5f, float max = 7.5f,
                             float spatialblend = 1, float dopplerLevel = 0, Action onEnded = {});

    static void Stop(std::string_view key);
    /// A paused sound counts, and so does one that waits for its delay.
    static bool IsPlaying(std::string_view key);

    /// Repeats an effect with a pause in between, through scene changes, until it is stopped. One loop a key.
    static void PlayEffectLoopWithInterval(std::string_view key, float delay, float interval);
    /// A repetition that is sounding plays to its end.
    static void StopEffectLoopWithInterval(const std::vector<std::string>& keys);
    static void StopAllEffectLoopWithInterval();

private:
    Task RepeatEffect(std::string key, float delay, float interval);
    Task CallNextFrame(Action action);

    std::map<std::string, Subscription> _loopEffectDict;
};

}  // namespace Zelva
