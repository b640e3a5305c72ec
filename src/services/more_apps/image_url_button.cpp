/*
 * Sets the click handler at once and asks the web texture cache for the picture. The caller's
 * onInit runs when the cache answers, with or without a texture.
 */
#include "services/more_apps/image_url_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "services/server/web_texture_cache.h"

namespace Zelva {

REGISTER_COMPONENT(ImageUrlButton);

void ImageUrlButton::Describe(Fields& fields) { fields("image", _image); }

void ImageUrlButton::Init(const std::string& imgUrl, Action onInit, Action onClick) {
    const Ref<Button> button = GetComponent<Button>();
    // Without this, a second Init would make one click run both handlers.
    button->onClick.RemoveAll();
    button->onClick.Add(onClick);
    WebTextureCache::Instance()->GetTexture(imgUrl, {this, [this, onInit](bool, TexturePtr texture) {
                                                         if (texture) _image->picture = Picture::FromTexture(texture);
                                                         onInit();
                                                     }});
}

}  // namespace Zelva
