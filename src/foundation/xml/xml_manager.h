#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/xml_document.h"

namespace Zelva {

using XmlAttributes = std::map<std::string, std::string>;

/// A record that fills itself from the attributes of one XML element.
class IXmlReadableData {
public:
    virtual ~IXmlReadableData() = default;
    virtual void Initialize(const XmlAttributes& attributes) = 0;
};

/// Reads tables of the form `<data><key>...</key></data>`: each child element of the root is one entry.
/// All readers throw on a bad text, another root or a repeated key. Only bad XML leaves the result untouched.
namespace XmlManager {

namespace detail {

void ReadEntries(std::string_view asset, bool logText, const std::function<void()>& begin,
                 const std::function<void(const engine::XmlElement&)>& add);
[[noreturn]] void ThrowDuplicate(const std::string& key);

template <std::derived_from<IXmlReadableData> T>
T MakeRecord(const engine::XmlElement& entry) {
    T record;
    record.Initialize({entry.attributes.begin(), entry.attributes.end()});
    return record;
}

}  // namespace detail

/// Each element's name, less its prefix, to its text.
void ReadXmlToDicString(std::string_view asset, std::map<std::string, std::string>& dataDict);

/// Each element's full name to a record of its attributes.
template <class T>
void ReadXmlToDic(std::string_view asset, std::map<std::string, T>& dataDict) {
    const auto add = [&](const engine::XmlElement& entry) {
        if (!dataDict.emplace(entry.name, detail::MakeRecord<T>(entry)).second) detail::ThrowDuplicate(entry.name);
    };
    detail::ReadEntries(asset, true, [&] { dataDict.clear(); }, add);
}

template <class T>
void ReadXmlToList(std::string_view asset, std::vector<T>& dataList) {
    const auto add = [&](const engine::XmlElement& entry) { dataList.push_back(detail::MakeRecord<T>(entry)); };
    detail::ReadEntries(asset, false, [&] { dataList.clear(); }, add);
}

}  // namespace XmlManager
}  // namespace Zelva
