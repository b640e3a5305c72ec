#pragma once

#include <string>

#include "foundation/library.h"

namespace Zelva {

/// Fills the text on its object from the string table, in a font that suits the language.
class LocalizeSetupText : public Component {
public:
    void Describe(Fields& fields) override { fields("key", key); }

    std::string key;

private:
    void Awake() override;
};

/// Gives the sprite or image on its object a picture of the language pack.
class LocalizeSetupSprite : public Component {
public:
    void Describe(Fields& fields) override { fields("imgName", imgName); }

    std::string imgName;

private:
    void Awake() override;
};

}  // namespace Zelva
