#pragma once

#include <functional>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bake/frame/sources.h"

namespace bake::svg {

using Declarations = std::vector<std::pair<std::string, std::string>>;

/// Reads "fill: pink; stroke: none".
Declarations ParseDeclarations(std::string_view text);

/// Named colours and classes: those of a whole file, or of one of its palettes.
struct Styles {
    std::string name;
    std::map<std::string, std::string> values;
    std::map<std::string, Declarations> classes;
};

class Drawing;

/// An element with an id. An id such as "box_0|box_1" or "cat_{palette}" names several.
struct Element {
    const Drawing* drawing = nullptr;
    pugi::xml_node node;
    int alternative = 0;
    std::string palette;  // set if the id names it

    bool IsPicture() const;
};

/// One SVG file, together with what it imports.
class Drawing {
public:
    using Open = std::function<const Drawing&(const std::string& path, const Location& from)>;

    Drawing(const Source& source, const Open& open);

    const Source& File() const { return _source; }
    pugi::xml_node Root() const { return _document.document_element(); }
    Location Where(pugi::xml_node node) const { return _source.AtOffset(node.offset_debug()); }

    /// The top-level groups by id, in the file's order.
    const std::vector<std::pair<std::string, Element>>& Pictures() const { return _pictures; }
    /// An element of this file, or else of an import. Asked from inside itself, it yields to an imported namesake.
    const Element* Find(const std::string& id, pugi::xml_node asker = {}) const;

    const Styles& Common() const { return _common; }
    const std::vector<Styles>& Palettes() const { return _palettes; }
    const Styles* FindPalette(std::string_view name) const;
    /// The palettes that a picture is baked with: those of its data-palettes, or else all.
    std::vector<std::string> PalettesOf(pugi::xml_node picture) const;

    /// A data- attribute of a picture, or else of the file.
    std::string Option(const Element& picture, const char* name, std::string_view fallback = "") const;

private:
    void Import(const Drawing& other);
    void ReadStyles(pugi::xml_node parent);
    void ReadClasses(pugi::xml_node node, Styles& styles) const;
    void IndexElements(pugi::xml_node parent);
    void AddElement(const std::string& id, const Element& element);

    const Source& _source;
    pugi::xml_document _document;
    Styles _common;
    std::vector<Styles> _palettes;
    std::map<std::string, Element> _elements;
    std::vector<std::pair<std::string, Element>> _pictures;
    std::vector<const Drawing*> _imports;
};

/// Opens drawings, each of them once.
class Drawings {
public:
    using Read = std::function<const Source*(const std::filesystem::path&)>;

    explicit Drawings(Read read) : _read(std::move(read)) {}

    const Drawing& Open(const Source& source);
    /// The file at a path from the folder of `user`, or else from assets/.
    const Drawing& Open(const std::string& path, const Source& user, const Location& from);

private:
    Read _read;
    std::map<const Source*, std::unique_ptr<Drawing>> _open;
};

}  // namespace bake::svg
