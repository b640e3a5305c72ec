#pragma once

#include "engine/render/picture.h"
#include "foundation/library.h"

namespace Zelva {

/// A flip-book on its object's sprite, from the first picture each time that it is enabled.
class DSpriteAnimation : public Component {
public:
    void Describe(Fields& fields) override { fields("sprites", sprites)("time", time)("loop", loop); }

    std::vector<Picture> sprites;
    float time = 1;  // seconds a picture
    bool loop = false;
    Action DisableCallback;

private:
    void OnEnable() override { Run(Flip()); }
    void OnDisable() override;
    Task Flip();
};

}  // namespace Zelva
