#pragma once

#include "foundation/library.h"

namespace engine {
class Image;
}

namespace Zelva {

/// A button whose picture comes from the web. Until then, and if none comes, it keeps the one it has.
class ImageUrlButton : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const std::string& imgUrl, Action onInit, Action onClick);

private:
    Ref<Image> _image;
};

}  // namespace Zelva
