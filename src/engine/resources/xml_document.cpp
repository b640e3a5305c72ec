/*
 * Parses a text with pugixml and copies the tree into plain XmlElement values, so that nothing
 * returned depends on the parser's document.
 */
#include "engine/resources/xml_document.h"

#include <fmt/format.h>

#include <pugixml.hpp>
#include <stdexcept>

namespace engine {
namespace {

// Converting recurses, so a text from outside must not nest without end. The root is at depth 1.
constexpr int MAX_DEPTH = 64;

XmlElement Convert(const pugi::xml_node& node, int depth) {
    if (depth > MAX_DEPTH) throw std::runtime_error(fmt::format("The XML is nested more than {} deep", MAX_DEPTH));
    XmlElement element{.name = node.name()};
    for (const auto& attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), attribute.value());
    for (const auto& child : node.children()) {
        const bool isElement = child.type() == pugi::node_element;
        // A child element adds the text it has already collected, and other nodes add their own
        // value, which keeps document order: <a>x<b>y</b>z</a> gives "xyz" for a and "y" for b.
        element.text += isElement ? element.children.emplace_back(Convert(child, depth + 1)).text : child.value();
    }
    return element;
}

}  // namespace

XmlElement ParseXml(std::string_view text) {
    pugi::xml_document document;
    // load_buffer works on a copy and takes the length, so the text needs no terminating zero and
    // stays unchanged.
    const auto result = document.load_buffer(text.data(), text.size());
    if (!result) throw std::runtime_error(fmt::format("Bad XML at byte {}: {}", result.offset, result.description()));
    return Convert(document.document_element(), 1);
}

}  // namespace engine
