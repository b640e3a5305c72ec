#pragma once

#include "engine/skeleton/track_entry.h"
#include "minigames/motion/stroke_reader.h"

namespace engine {
class SkeletonPlayer;
}

namespace Tuvani::Velvetpaw {

/// The cat in the middle of the room, who waves a wand along with the child's strokes.
class MotionPlayerController : public Component {
public:
    void Describe(Fields& fields) override;

    /// Unhurt, and off the screen.
    void Init();
    void Continue();
    /// Runs to the middle.
    Task CoCenterMove();

    void Idle();
    /// Waits eagerly, until another animation is set.
    void TutorialIdle();
    void Surprise(bool flip);
    /// The child is drawing.
    void MotionReady();
    void MotionCompleted(MOTION_STATUS status);
    /// Costs a life, unless the cat still blinks from the last time.
    void Hit();
    void Success();
    void Fail();

private:
    TrackEntry Play(std::string_view animation, bool loop);
    TrackEntry Queue(std::string_view animation, bool loop);

    Ref<SkeletonPlayer> _skeleton;
    bool _ismotion = false;  ///< a swing is under way
    bool _isHit = false;
};

}  // namespace Tuvani::Velvetpaw
