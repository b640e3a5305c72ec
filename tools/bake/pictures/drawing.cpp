/*
 * Loads an SVG file and indexes what other drawings may ask of it: colours, classes, palettes and
 * elements by id. The Drawing constructor parses the text, takes over the styles of its imports,
 * lays its own on top and only then indexes the elements, whose ids may depend on the palettes.
 * Drawings opens the files, keeps each Drawing in a map by its Source and serves the imports
 * through a callback, so opening one file may open others recursively.
 */
#include "bake/pictures/drawing.h"

#include "bake/pictures/words.h"

namespace bake::svg {

namespace {

constexpr std::string_view PALETTE_MARK = "{palette}";
constexpr const char* SHARED_FILE = "shared.svg";  // every drawing imports it

std::string WithoutComments(std::string css) {
    for (size_t start = css.find("/*"); start != std::string::npos; start = css.find("/*", start)) {
        const size_t end = css.find("*/", start);
        // A comment that is never closed swallows the rest of the text. The search then goes on
        // from the same place, as the text behind it has moved up.
        css.erase(start, end == std::string::npos ? end : end + 2 - start);
    }
    return css;
}

void ReadValues(pugi::xml_node node, Styles& styles) {
    // A later value replaces an earlier one of the same name, which is how a file overrides what
    // it imported.
    for (const auto attribute : node.attributes()) styles.values[attribute.name()] = attribute.value();
}

}  // namespace

Declarations ParseDeclarations(std::string_view text) {
    Declarations declarations;
    for (const std::string& declaration : Split(text, ";")) {
        const auto parts = Split(declaration, ":");
        // Exactly one colon is allowed, so a value cannot hold one. The exception carries no
        // place; ReadClasses adds it.
        if (parts.size() != 2) throw std::invalid_argument("\"" + declaration + "\" must read property: value");
        declarations.emplace_back(parts[0], parts[1]);
    }
    return declarations;
}

bool Element::IsPicture() const { return node.parent() == drawing->Root() && node.name() == std::string_view("g"); }

Drawing::Drawing(const Source& source, const Open& open) : _source(source) {
    const auto parsed = _document.load_buffer(source.text.data(), source.text.size());
    if (!parsed) throw Error(source.AtOffset(parsed.offset), parsed.description());
    // The shared file comes first, so that the file's other imports can override its colours and
    // classes. The test keeps the shared file from importing itself.
    if (source.path != SHARED_FILE) Import(open(std::string("/") + SHARED_FILE, Where(Root())));
    for (const std::string& path : Split(Root().attribute("data-import").value())) Import(open(path, Where(Root())));
    // Comes after the imports, whose styles it may replace, and before IndexElements, which needs
    // the complete list of palettes.
    ReadStyles(Root());
    IndexElements(Root());
}

void Drawing::Import(const Drawing& other) {
    for (const auto& [name, value] : other._common.values) _common.values[name] = value;
    for (const auto& [name, declarations] : other._common.classes) _common.classes[name] = declarations;
    for (const Styles& palette : other._palettes) {
        if (!FindPalette(palette.name)) _palettes.push_back(palette);
    }
    // Goes to the front, so that Find asks the latest import first, in line with its colours and
    // classes replacing earlier ones. The pointer stays good because Drawings holds each Drawing
    // in a unique_ptr.
    _imports.insert(_imports.begin(), &other);
}

void Drawing::ReadStyles(pugi::xml_node parent) {
    for (const auto node : parent.children()) {
        const std::string_view tag = node.name();
        if (tag == "defs") {
            // Inside <defs> the parent is no longer the root, so the check for elements without an
            // id does not apply there.
            ReadStyles(node);
        } else if (tag == "colors") {
            ReadValues(node, _common);
        } else if (tag == "style") {
            ReadClasses(node, _common);
        } else if (tag == "palette") {
            const std::string name = node.attribute("id").value();
            if (name.empty()) throw Error(Where(node), "a palette needs an id");
            auto palette = std::ranges::find(_palettes, name, &Styles::name);
            // A palette that an import already brought is extended: the file need only list the
            // colours that differ.
            if (palette == _palettes.end()) palette = _palettes.insert(palette, {name});
            ReadValues(node, *palette);
            ReadClasses(node, *palette);
        } else if (parent == Root() && tag != "title" && tag != "desc" && !node.attribute("id")) {
            throw Error(Where(node), "this would never be drawn: put it in a <g> with an id");
        }
    }
}

void Drawing::ReadClasses(pugi::xml_node node, Styles& styles) const try {
    // Gathers the rules of this one <style> first. Two rules for .a add up within it, while the
    // finished class replaces one of the same name from an import or an earlier <style>.
    std::map<std::string, Declarations> classes;
    for (const std::string& rule : Split(WithoutComments(node.text().get()), "}")) {
        const size_t brace = rule.find('{');
        if (brace == std::string::npos) throw std::invalid_argument("\"" + rule + "\" lacks its {");
        for (const std::string& selector : Split(rule.substr(0, brace), ",")) {
            // The last special character must be the dot at the start: ".a" passes, while ".a.b",
            // ".a path" and "path" do not.
            if (selector.find_last_of(". >:#[") != 0 || selector[0] != '.') {
                throw std::invalid_argument("\"" + selector + "\": a selector must be one class");
            }
            std::ranges::copy(ParseDeclarations(rule.substr(brace + 1)),
                              std::back_inserter(classes[selector.substr(1)]));
        }
    }
    for (auto& [name, declarations] : classes) styles.classes[name] = std::move(declarations);
} catch (const std::invalid_argument& error) {
    throw Error(Where(node), error.what());
}

void Drawing::IndexElements(pugi::xml_node parent) {
    for (const auto node : parent.children()) {
        const std::string_view ids = node.attribute("id").value();
        // The id of a palette names its colours, not something that can be drawn.
        if (node.name() == std::string_view("palette")) continue;
        // "box_0|box_1" has one bar, so it runs for 0 and 1 and adds the same node twice, each
        // time with its own alternative.
        for (int index = 0; !ids.empty() && index <= std::ranges::count(ids, '|'); ++index) {
            const std::string id = Alternative(ids, index);
            if (id.find(PALETTE_MARK) == std::string::npos) {
                AddElement(id, {this, node, index});
                continue;
            }
            if (_palettes.empty()) throw Error(Where(node), "this file has no palettes");
            for (const std::string& palette : PalettesOf(node)) {
                // With the palettes black and white, "cat_{palette}" becomes cat_black and
                // cat_white, and each element remembers its palette.
                AddElement(ReplaceAll(id, PALETTE_MARK, palette), {this, node, index, palette});
            }
        }
        IndexElements(node);
    }
}

void Drawing::AddElement(const std::string& id, const Element& element) {
    // emplace leaves an existing entry alone, so `first` is the earlier element and the message
    // can name its line.
    const auto [first, added] = _elements.emplace(id, element);
    if (!added) {
        throw Error(Where(element.node),
                    fmt::format("the id \"{}\" is already used on line {}", id, Where(first->second.node).line));
    }
    // _elements is sorted by id; this list keeps the file's order.
    if (element.IsPicture()) _pictures.emplace_back(id, element);
}

// Climbs from the asker through its parents. If it meets the found element, the asker lies inside
// it, and the imports are asked first. So a file can redefine an imported "hat" by wrapping a use
// of "#hat". If no import knows the id, the element itself is returned after all.
const Element* Drawing::Find(const std::string& id, pugi::xml_node asker) const {
    const auto found = _elements.find(id);
    const Element* own = found == _elements.end() ? nullptr : &found->second;
    while (own && asker && asker != own->node) asker = asker.parent();
    if (own && !asker) return own;
    for (const Drawing* other : _imports) {
        if (const Element* imported = other->Find(id)) return imported;
    }
    return own;
}

const Styles* Drawing::FindPalette(std::string_view name) const {
    const auto found = std::ranges::find(_palettes, name, &Styles::name);
    return found == _palettes.end() ? nullptr : &*found;
}

std::vector<std::string> Drawing::PalettesOf(pugi::xml_node picture) const {
    std::vector<std::string> names = Split(Option({this, picture}, "data-palettes"));
    for (const std::string& name : names) {
        if (!FindPalette(name)) throw Error(Where(picture), "there is no palette \"" + name + "\"");
    }
    if (names.empty()) std::ranges::transform(_palettes, std::back_inserter(names), &Styles::name);
    return names;
}

std::string Drawing::Option(const Element& picture, const char* name, std::string_view fallback) const {
    for (const auto node : {picture.node, Root()}) {
        // An attribute that is present but empty counts too, and hides the one of the file.
        if (const auto attribute = node.attribute(name)) return Alternative(attribute.value(), picture.alternative);
    }
    return std::string(fallback);
}

const Drawing& Drawings::Open(const Source& source) {
    // The new entry is still null while the constructor runs. If an import leads back to the same
    // file, the second call finds that null entry and reports the circle instead of recursing. Map
    // entries stay in place while nested calls add others.
    const auto [entry, isNew] = _open.try_emplace(&source);
    if (isNew) {
        const auto open = [&](const std::string& path, const Location& from) -> const Drawing& {
            return Open(path, source, from);
        };
        entry->second = std::make_unique<Drawing>(source, open);
    }
    if (!entry->second) throw Error(source.At(), "this file imports itself");
    return *entry->second;
}

const Drawing& Drawings::Open(const std::string& path, const Source& user, const Location& from) {
    const std::filesystem::path fromAssets = std::filesystem::path(path).relative_path();
    // A leading slash skips the user's folder: "/shared.svg" is looked up only as shared.svg, from
    // assets/.
    const Source* source = path.starts_with('/') ? nullptr : _read(user.path.parent_path() / path);
    if (!source) source = _read(fromAssets);
    if (!source) throw Error(from, "there is no file " + fromAssets.string());
    return Open(*source);
}

}  // namespace bake::svg
