#pragma once

#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "bake/frame/sources.h"

namespace bake {

/// A YAML value that knows where it was written. Anchors and `<<` merges are resolved, members keep their order, and
/// asking for the wrong type throws an Error with the file and line.
class Yaml {
public:
    enum class Type { Missing, Null, Bool, Number, String, List, Map };

    /// Throws on bad syntax and on a key that a map holds twice.
    static Yaml Parse(const Source& source);

    Type GetType() const { return _type; }
    bool IsNull() const { return _type == Type::Null; }
    bool IsNumber() const { return _type == Type::Number; }
    bool IsList() const { return _type == Type::List; }
    bool IsMap() const { return _type == Type::Map; }
    /// False only for a member that the map does not have.
    explicit operator bool() const { return _type != Type::Missing; }

    /// The key that this value has in its map.
    const std::string& Key() const { return _key; }
    const Location& Where() const { return _where; }

    /// Any scalar, as it was written.
    const std::string& String() const;
    double Number() const;
    int Int() const;
    bool Bool() const;
    std::string String(std::string_view fallback) const { return *this ? String() : std::string(fallback); }
    double Number(double fallback) const { return *this ? Number() : fallback; }
    int Int(int fallback) const { return *this ? Int() : fallback; }
    bool Bool(bool fallback) const { return *this ? Bool() : fallback; }

    /// A list's items, or a map's members. A null or missing value has none.
    const std::vector<Yaml>& Items() const;
    const std::vector<Yaml>& Members() const;
    /// A map's member; a missing value if there is none.
    const Yaml& operator[](std::string_view key) const;
    /// A map's member; an error if there is none.
    const Yaml& Require(std::string_view key) const;
    /// Refuses a map with any other key, which is most often a typing mistake.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    nlohmann::ordered_json ToJson() const;

    [[noreturn]] void Fail(std::string_view reason) const { throw Error(_where, reason); }

private:
    friend class YamlReader;

    [[noreturn]] void FailExpecting(std::string_view what) const;

    Type _type = Type::Missing;
    std::string _key;
    std::string _text;
    std::vector<Yaml> _children;
    Location _where;
};

}  // namespace bake
