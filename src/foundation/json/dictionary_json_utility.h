#pragma once

#include <vector>

#include "foundation/json/json_map.h"
#include "foundation/records/ordered_map.h"

namespace Zelva {

/// One entry of a dictionary that is written as a list.
template <class TKey, class TValue>
struct DataDictionary {
    TKey Key{};
    TValue Value{};

    BOOST_DESCRIBE_CLASS(DataDictionary, (), (Key, Value), (), ())
};

/// The object around that list.
template <class TKey, class TValue>
struct JsonDataArray {
    std::vector<DataDictionary<TKey, TValue>> data;

    BOOST_DESCRIBE_CLASS(JsonDataArray, (), (data), (), ())
};

/// Writes a dictionary as {"data": [{"Key": ..., "Value": ...}]}, which suits keys of any type.
namespace DictionaryJsonUtility {

template <class Dictionary>
std::string ToJson(const Dictionary& jsonDicData, bool pretty = false) {
    JsonDataArray<typename Dictionary::key_type, typename Dictionary::mapped_type> array;
    for (const auto& [key, value] : jsonDicData) array.data.push_back({key, value});
    return JsonMap::ToText(array, pretty);
}

/// Takes what `ToJson` wrote, or the bare list of pairs. Of two pairs with one key, the later wins.
template <class TKey, class TValue>
OrderedMap<TKey, TValue> FromJson(std::string_view jsonData) {
    JsonDataArray<TKey, TValue> array;
    JsonMap::Parse(jsonData, [&](const JsonMap::Node& node) {
        JsonMap::IsObject(node) ? JsonMap::Read(node, array) : JsonMap::Read(node, array.data);
    });
    OrderedMap<TKey, TValue> dictionary;
    for (const auto& pair : array.data) dictionary[pair.Key] = pair.Value;
    return dictionary;
}

}  // namespace DictionaryJsonUtility

}  // namespace Zelva
