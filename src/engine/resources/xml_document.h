#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// An XML element, with what it holds. Comments and processing instructions are left out.
struct XmlElement {
    std::string name;  ///< with its namespace prefix, if any
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;  ///< its own and its descendants', in document order
    std::vector<XmlElement> children;
};

/// The root element. Throws when the text is not well-formed, or nests elements more than 64 deep.
XmlElement ParseXml(std::string_view text);

}  // namespace engine
