/*
 * Renders the camera beside it into a picture of fixed photo size and hands that to the store, as
 * a sketchbook page or as a letter.
 */
#include "rooms/photos/capture_camera.h"

#include "engine/render/camera.h"
#include "rooms/photos/photo_store.h"

namespace Tuvani::Velvetpaw::Core {

REGISTER_COMPONENT(CaptureCamera);

void CaptureCamera::SaveCanvasByCamera() { Util::SaveSketchbookImage(*Render()); }

void CaptureCamera::SaveLetterByCamera() {
    const Ref<Camera> camera = GetComponent<Camera>();
    // Must precede Render. The setting stays on the camera, so later sketchbook pictures get the
    // white ground too.
    camera->clear = CameraClear::Color;
    camera->backgroundColor = {1, 1, 1, 1};
    Util::SaveLetterImage(*Render());
}

TexturePtr CaptureCamera::Render() const {
    const TexturePtr image = GetComponent<Camera>()->RenderToTexture(Util::PHOTO_WIDTH, Util::PHOTO_HEIGHT);
    for (Pixel& pixel : image->EditPixels()) pixel.a = 255;  // a photo has no alpha channel
    return image;
}

}  // namespace Tuvani::Velvetpaw::Core
