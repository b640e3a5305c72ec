#pragma once

#include "engine/render/picture.h"
#include "foundation/library.h"

namespace engine {
class Image;
}

namespace Tuvani::Velvetpaw {

class RhythmMusicSelectUI;

/// A place on the carousel of songs. It brings one disc, and holds whichever disc has come round to it.
class RhythmeMusicTrack : public Component {
public:
    static constexpr int MIDDLE = 2;
    static constexpr float TURN_SECONDS = 0.5f;

    void Describe(Fields& fields) override;

    void Init(int index) { _index = index; }
    void Release();
    /// The cover on its own disc.
    void SetupImage(Picture cover);
    /// Its own disc, wherever that is.
    Ref<SceneObject> albumjacket() const { return _target; }
    /// Draws the disc that now belongs here.
    void CatchImage();

private:
    void LateUpdate() override;
    bool IsCenter() const { return _index == MIDDLE; }
    void MoveOn();
    void Arrive();
    void MarkImageRefresh();

    Ref<RhythmMusicSelectUI> _rhythmMusicSelectUI;
    Ref<SceneObject> _target;
    Ref<Image> _albumjecket;

    Ref<SceneObject> _catchImage;
    Ref<Image> _mark;
    int _index = 0;
};

}  // namespace Tuvani::Velvetpaw
