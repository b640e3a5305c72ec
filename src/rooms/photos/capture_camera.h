#pragma once

#include "engine/render/texture.h"
#include "foundation/library.h"

namespace Tuvani::Velvetpaw::Core {

/// Saves what the camera on its object sees as a photo. Both ways throw when the file cannot be written.
class CaptureCamera : public Component {
public:
    void SaveCanvasByCamera();
    /// Into the letter folder, and on white from now on.
    void SaveLetterByCamera();

private:
    TexturePtr Render() const;
};

}  // namespace Tuvani::Velvetpaw::Core
