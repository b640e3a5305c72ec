#pragma once

#include <map>
#include <optional>
#include <string>

#include "bake/pictures/drawing.h"
#include "bake/pictures/tone.h"

namespace bake::svg {

using Attributes = std::map<std::string, std::string>;

/// What an element inherits: the meaning of names, and its paint. Mistakes throw std::invalid_argument.
struct Scope {
    const Drawing* drawing = nullptr;
    const Styles* palette = nullptr;
    std::string paletteName;      // kept while passing through a file that lacks it
    bool* usedPalette = nullptr;  // set when anything is taken from the palette; null if the palette was chosen by name
    int alternative = 0;
    int depth = 0;

    Tone tone;                     // of the nearest colour class
    std::optional<Tone> fillTone;  // of the fill, if that is one opaque colour
    std::string fill = "none";
    std::string stroke = "none";
    double strokeWidth = 4;
    double unit = 1;   // the length that `size` has turned into one pixel
    double shade = 0;  // how thick the crescent of shade is

    /// A node's attributes and inline style over those of its classes, with alternatives and {values} filled in.
    /// A colour class becomes "tone", "fill" and "stroke".
    Attributes Resolve(pugi::xml_node node) const;

    /// Fills in the alternative and the {values} of an attribute or a text.
    std::string Substitute(std::string_view text) const;

    /// The colour that a name such as "pink", "#fbc-line" or "tone-shade" stands for, if it stands for one.
    std::optional<Tone> FindTone(const std::string& name) const;

    /// A colour for the renderer. The name may end in an opacity: "white/.5".
    std::string Color(const std::string& name) const;

private:
    void ApplyClass(const std::string& name, Attributes& attributes) const;
    const std::string* FindValue(const std::string& name) const;
    Tone ParseTone(const std::string& definition) const;
    void NotePaletteUse() const;
};

}  // namespace bake::svg
