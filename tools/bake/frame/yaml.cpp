/*
 * Parses YAML text into a tree of values that remember their file and line, and reads typed values
 * back out of that tree. Yaml::Parse has yaml-cpp build its nodes, then YamlReader walks them
 * recursively, resolving `<<` merges on the way. A scalar gets its type once, while it is read,
 * and keeps its text; the typed getters parse that text again on demand. A wrong type ends in
 * Fail, which throws with the place of the value.
 */
#include "bake/frame/yaml.h"

#include <yaml-cpp/yaml.h>

#include <charconv>
#include <nlohmann/json.hpp>

namespace bake {

namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    // from_chars takes no leading plus, so "+5" is cut to "5" first.
    if (text.starts_with('+')) text.remove_prefix(1);
    // from_chars would also accept "inf" and "nan"; this filter leaves such words as text.
    if (text.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole text must be used up: as an int, "1.5" stops at the dot and gives nothing. Empty
    // and overflowing texts give nothing either.
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

Yaml::Type TypeOfScalar(const YAML::Node& node) {
    if (node.Tag() != "?") return Yaml::Type::String;  // quoted, or a block
    if (node.Scalar() == "true" || node.Scalar() == "false") return Yaml::Type::Bool;
    return ParseNumber<double>(node.Scalar()) ? Yaml::Type::Number : Yaml::Type::String;
}

}  // namespace

/// Turns the parser's nodes into Yaml values.
class YamlReader {
public:
    explicit YamlReader(const Source& source) : _source(source) {}

    Yaml Read(const YAML::Node& node, int depth = 0) const {
        Yaml value;
        value._where = At(node);
        // yaml-cpp hands out the same node for an alias as for its anchor, so an anchor that
        // contains itself would recurse without end.
        if (depth > MAX_DEPTH) value.Fail("an anchor holds itself");
        if (node.IsMap()) {
            value._type = Yaml::Type::Map;
            ReadMembers(node, value, depth + 1);
        } else if (node.IsSequence()) {
            value._type = Yaml::Type::List;
            for (const auto& item : node) value._children.push_back(Read(item, depth + 1));
        } else if (node.IsScalar()) {
            value._type = TypeOfScalar(node);
            value._text = node.Scalar();
        } else {
            value._type = Yaml::Type::Null;
        }
        return value;
    }

private:
    static constexpr int MAX_DEPTH = 200;

    Location At(const YAML::Node& node) const { return _source.At(node.Mark().line + 1); }

    void ReadMembers(const YAML::Node& node, Yaml& map, int depth) const {
        // Holds the map's own keys before any merge is read, so an own key wins over an inherited
        // one even if it is written below the `<<`.
        std::set<std::string> keys;
        for (const auto& member : node) {
            if (!member.first.IsScalar()) throw Error(At(member.first), "a key must be a plain name");
            if (!keys.insert(member.first.Scalar()).second) {
                throw Error(At(member.first), fmt::format("the key \"{}\" is there twice", member.first.Scalar()));
            }
        }
        for (const auto& member : node) {
            Yaml value = Read(member.second, depth);
            value._key = member.first.Scalar();
            // Errors about a member point at its key, not at its value, which may start on a later
            // line or at a distant anchor.
            value._where = At(member.first);
            if (value._key != "<<") {
                map._children.push_back(std::move(value));
                continue;
            }
            // `<<` takes one map or a list of maps. With bases {a: 1} and {a: 2, b: 3}, the first
            // gives a and the second only b, as insert refuses a key that is already known.
            // Inherited members land where the `<<` stands and keep the location of their origin.
            for (const Yaml& base : value.IsList() ? value.Items() : std::vector{value}) {
                for (const Yaml& inherited : base.Members()) {
                    if (keys.insert(inherited.Key()).second) map._children.push_back(inherited);
                }
            }
        }
    }

    const Source& _source;
};

Yaml Yaml::Parse(const Source& source) {
    try {
        return YamlReader(source).Read(YAML::Load(source.text));
    } catch (const YAML::Exception& error) {
        // yaml-cpp counts lines from 0, locations from 1.
        throw Error(source.At(error.mark.line + 1), error.msg);
    }
}

const std::string& Yaml::String() const {
    if (_type != Type::String && _type != Type::Number && _type != Type::Bool) FailExpecting("a text");
    return _text;
}

double Yaml::Number() const {
    if (!IsNumber()) FailExpecting("a number");
    // Safe to dereference, since a scalar only becomes a Number if this same parse succeeded.
    return *ParseNumber<double>(_text);
}

int Yaml::Int() const {
    const auto value = ParseNumber<int>(_text);
    // Refuses 1.5 and 1e3, numbers beyond the range of int, and a quoted "12", which is a String.
    if (!IsNumber() || !value) FailExpecting("a whole number");
    return *value;
}

bool Yaml::Bool() const {
    if (_type != Type::Bool) FailExpecting("true or false");
    return _text == "true";
}

const std::vector<Yaml>& Yaml::Items() const {
    if (*this && !IsNull() && !IsList()) FailExpecting("a list");
    return _children;
}

const std::vector<Yaml>& Yaml::Members() const {
    if (*this && !IsNull() && !IsMap()) FailExpecting("a map");
    return _children;
}

const Yaml& Yaml::operator[](std::string_view key) const {
    // Static, so that the returned reference stays valid and lookups can be chained:
    // file["a"]["b"] is simply missing if there is no a.
    static const Yaml missing;
    const auto found = std::ranges::find(Members(), key, &Yaml::_key);
    return found == _children.end() ? missing : *found;
}

const Yaml& Yaml::Require(std::string_view key) const {
    const Yaml& member = (*this)[key];
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return member;
}

void Yaml::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const Yaml& member : Members()) {
        if (std::ranges::count(keys, member._key) == 0) {
            member.Fail(fmt::format("unknown key \"{}\" (known: {})", member._key, fmt::join(keys, ", ")));
        }
    }
}

nlohmann::ordered_json Yaml::ToJson() const {
    using Json = nlohmann::ordered_json;
    switch (_type) {
        case Type::Missing:
        case Type::Null: return nullptr;
        case Type::Bool: return Bool();
        case Type::String: return _text;
        case Type::Number: {
            // Whole numbers are tried first, so 3 stays 3 in the JSON and does not become 3.0.
            // Anything with a dot or an exponent, or too large for 64 bits, is written as a
            // double.
            const auto whole = ParseNumber<std::int64_t>(_text);
            return whole ? Json(*whole) : Json(Number());
        }
        case Type::List: {
            Json list = Json::array();
            for (const Yaml& item : _children) list.push_back(item.ToJson());
            return list;
        }
        case Type::Map: break;
    }
    Json map = Json::object();
    for (const Yaml& member : _children) map[member._key] = member.ToJson();
    return map;
}

void Yaml::FailExpecting(std::string_view what) const {
    // List items and the top value have no key to name, so their message goes without one.
    Fail(_key.empty() ? fmt::format("expected {}", what) : fmt::format("\"{}\" must be {}", _key, what));
}

}  // namespace bake
