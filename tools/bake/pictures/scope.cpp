/*
 * Turns the raw attributes of a drawing's node into final values by looking up classes, {values}
 * and colours, in the current palette first and then in the file's common styles. Resolve and
 * Color are built on Substitute and FindTone, while FindTone and ParseTone call each other to
 * follow colours that are defined through other colours. Lookups of names that some palette
 * defines raise the flag behind usedPalette, which tells the caller that the result depends on the
 * palette.
 */
#include "bake/pictures/scope.h"

#include "bake/pictures/words.h"

namespace bake::svg {

namespace {

constexpr int MAX_ALIAS_DEPTH = 100;

/// Looks in the palette, then in the file. `varies` tells whether any palette has a say.
template <class T>
const T* LookUp(const Scope& scope, std::map<std::string, T> Styles::* table, const std::string& name, bool& varies) {
    const auto defines = [&](const Styles& styles) { return (styles.*table).contains(name); };
    // All palettes are asked, not just the current one: a name that this palette lacks may still
    // give a different result under another.
    varies = std::ranges::any_of(scope.drawing->Palettes(), defines);
    if (scope.palette && defines(*scope.palette)) return &(scope.palette->*table).at(name);
    return defines(scope.drawing->Common()) ? &(scope.drawing->Common().*table).at(name) : nullptr;
}

}  // namespace

// Later sources overwrite earlier ones: classes, then plain attributes, then the inline style.
Attributes Scope::Resolve(pugi::xml_node node) const {
    Attributes attributes;
    for (const std::string& name : Split(Substitute(node.attribute("class").value()))) ApplyClass(name, attributes);
    for (const auto attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "id" || name == "class" || name == "style" || name.starts_with("data-")) continue;
        std::string value = Substitute(attribute.value());
        // An attribute that comes out empty leaves the class's value standing: fill="|red" changes
        // nothing for alternative 0 and gives red for alternative 1.
        if (!value.empty()) attributes[name == "xlink:href" ? "href" : attribute.name()] = std::move(value);
    }
    for (const auto& [name, value] : ParseDeclarations(Substitute(node.attribute("style").value()))) {
        attributes[name] = value;
    }
    return attributes;
}

void Scope::ApplyClass(const std::string& name, Attributes& attributes) const {
    bool varies = false;
    const Declarations* declarations = LookUp(*this, &Styles::classes, name, varies);
    if (varies) NotePaletteUse();
    if (declarations) {
        for (const auto& [property, value] : *declarations) attributes[property] = value;
    } else if (FindTone(name)) {
        attributes["tone"] = name;
        attributes["fill"] = "tone";
        attributes["stroke"] = "tone-line";
    } else if (!varies) {
        throw std::invalid_argument("there is no class or colour \"" + name + "\"");
    }
}

std::string Scope::Substitute(std::string_view text) const {
    // The alternative is picked before the values go in, so a bar inside a value does not split
    // the text.
    std::string result = Alternative(text, alternative);
    for (size_t open = result.find('{'); open != std::string::npos; open = result.find('{', open)) {
        const size_t close = result.find('}', open);
        const std::string name = result.substr(open + 1, close - open - 1);
        const std::string* value = name == "palette" && palette ? &palette->name : FindValue(name);
        if (!value || close == std::string::npos) throw std::invalid_argument("there is no value {" + name + "}");
        if (name == "palette") NotePaletteUse();
        result.replace(open, close + 1 - open, *value);
        // Stepping over the inserted text means that braces within a value are not expanded, and
        // that a value holding its own name cannot loop for ever.
        open += value->size();
    }
    return result;
}

const std::string* Scope::FindValue(const std::string& name) const {
    bool varies = false;
    const std::string* value = LookUp(*this, &Styles::values, name, varies);
    if (varies) NotePaletteUse();
    return value;
}

// Tries the inherited tone, a hex colour and a defined value before it splits off a suffix. So
// "pink-line" can have a definition of its own; failing that, it is the line of "pink". Each split
// shortens the name, which ends the recursion.
std::optional<Tone> Scope::FindTone(const std::string& name) const {
    if (name == "tone") return tone;
    if (const auto color = ParseHex(name)) return Tone::From(*color);
    if (const std::string* definition = FindValue(name)) return ParseTone(*definition);

    const size_t dash = name.rfind('-');
    const auto family = dash == std::string::npos ? std::nullopt : FindTone(name.substr(0, dash));
    const auto color = family ? family->Variant(name.substr(dash + 1)) : std::nullopt;
    if (!color) return std::nullopt;
    Tone variant = Tone::From(*color);
    // The variant becomes the base of a new tone with a shade of its own, but keeps the family's
    // outline.
    variant.line = family->line;
    return variant;
}

Tone Scope::ParseTone(const std::string& definition) const {
    // The copy carries the depth down one chain of definitions without touching this scope. It
    // shares the usedPalette pointer, so lookups inside the chain are still noted.
    Scope inner = *this;
    if (++inner.depth > MAX_ALIAS_DEPTH) throw std::invalid_argument("the colour \"" + definition + "\" names itself");
    std::vector<Tone> tones;
    for (const std::string& word : Split(definition)) {
        const auto found = inner.FindTone(word);
        if (!found) throw std::invalid_argument("there is no colour \"" + word + "\"");
        tones.push_back(*found);
    }
    if (tones.empty()) throw std::invalid_argument("a colour is empty");
    // In "pink red navy" the second word's base becomes the outline and the third's the shade.
    // Further words must be colours too, but have no effect.
    if (tones.size() > 1) tones[0].line = tones[1].base;
    if (tones.size() > 2) tones[0].shade = tones[2].base;
    return tones[0];
}

std::string Scope::Color(const std::string& name) const {
    if (name == "none" || name == "transparent" || name == "currentColor" || name.starts_with("rgb")) return name;
    const size_t slash = name.find('/');
    // For "white/.5" the name is "white" and the opacity 0.5; without a slash the opacity is 1.
    const double alpha = slash == std::string::npos ? 1 : Numbers(name.substr(slash + 1), 1)[0];
    if (const auto found = FindTone(name.substr(0, slash))) return ToCss(found->base, alpha);
    throw std::invalid_argument("there is no colour \"" + name + "\"");
}

void Scope::NotePaletteUse() const {
    if (usedPalette) *usedPalette = true;
}

}  // namespace bake::svg
