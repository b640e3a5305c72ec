/*
 * Holds key and value pairs in one vector and searches it from the front, so keys need only `==`,
 * no hash or order. As in any vector, adding or erasing entries can invalidate references and
 * iterators.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Zelva {

/// A small map that keeps its entries in the order in which their keys were first set. Lookups are linear.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    // Entries are taken as given. Of two with the same key, lookups find the first.
    OrderedMap(std::initializer_list<value_type> entries) : _entries(entries) {}

    // A missing key is added at the end with a default value, which may move the other entries;
    // `at` throws instead.
    Value& operator[](const Key& key) {
        const auto entry = find(key);
        return entry != end() ? entry->second : _entries.emplace_back(key, Value{}).second;
    }

    const Value& at(const Key& key) const {
        const auto entry = find(key);
        if (entry == end()) throw std::out_of_range("The map has no such key");
        return entry->second;
    }

    auto find(const Key& key) { return std::ranges::find(_entries, key, &value_type::first); }
    auto find(const Key& key) const { return std::ranges::find(_entries, key, &value_type::first); }
    bool contains(const Key& key) const { return find(key) != end(); }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    auto erase(auto entry) { return _entries.erase(entry); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    // Order counts: the same entries set in another sequence compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> _entries;
};

}  // namespace Zelva
