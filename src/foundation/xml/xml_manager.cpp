/*
 * Parses an XML table and passes its entries one by one to the caller's function, which fills a
 * map or a list.
 */
#include "foundation/xml/xml_manager.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace Zelva::XmlManager {

void detail::ReadEntries(std::string_view asset, bool logText, const std::function<void()>& begin,
                         const std::function<void(const engine::XmlElement&)>& add) {
    const engine::XmlElement root = engine::ParseXml(asset);
    if (logText) engine::Log::Debug("{}", asset);
    // Clears the caller's result only once the text has parsed, but before the root's name is
    // checked.
    begin();
    if (root.name != "data") throw std::runtime_error("The XML table's root is \"" + root.name + "\", not \"data\"");
    for (const engine::XmlElement& entry : root.children) add(entry);
}

void detail::ThrowDuplicate(const std::string& key) {
    throw std::runtime_error("The XML table has the key \"" + key + "\" twice");
}

void ReadXmlToDicString(std::string_view asset, std::map<std::string, std::string>& dataDict) {
    const auto add = [&](const engine::XmlElement& entry) {
        // Without a colon, find gives npos and adding 1 wraps to 0, so the whole name is kept.
        // "a:title" and "b:title" both become "title" and count as duplicates.
        const std::string localName = entry.name.substr(entry.name.find(':') + 1);
        if (!dataDict.emplace(localName, entry.text).second) detail::ThrowDuplicate(localName);
    };
    detail::ReadEntries(asset, true, [&] { dataDict.clear(); }, add);
}

}  // namespace Zelva::XmlManager
