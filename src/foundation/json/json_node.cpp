#include "foundation/json/json_node.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "foundation/common/letters.h"
#include "foundation/json/raw_member.h"

namespace Zelva::JsonMap {
namespace {

constexpr int PRETTY_INDENT = 2;
constexpr int COMPACT = -1;

[[noreturn]] void Refuse(const Node& node, std::string_view wanted) {
    throw Error(fmt::format("Expected {}, found {}", wanted, node.type_name()));
}

template <class Number>
Number ParseAs(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc{} || result.ptr != end) throw Error(fmt::format("\"{}\" is not a valid number", text));
    return number;
}

}  // namespace

std::string Print(const std::function<void(Node&)>& fill, bool pretty) {
    Node node;
    fill(node);
    return node.dump(pretty ? PRETTY_INDENT : COMPACT, ' ', false, Node::error_handler_t::replace);
}

std::string Dump(const Node& node) { return node.dump(COMPACT, ' ', false, Node::error_handler_t::replace); }

void Parse(std::string_view text, const std::function<void(const Node&)>& use) {
    // Copying a node recurses, so a text from outside must not nest without end.
    constexpr int MAX_DEPTH = 64;
    const auto limitDepth = [](int depth, Node::parse_event_t, Node&) {
        if (depth > MAX_DEPTH) throw Error("The text is nested too deeply");
        return true;
    };
    Node node;
    try {
        node = Node::parse(text, limitDepth);
    } catch (const Node::exception& error) {
        throw Error(error.what());
    }
    use(node);
}

std::optional<std::string> RawMember(std::string_view text, const std::string& name) try {
    std::optional<std::string> raw;
    Parse(text, [&](const Node& object) {
        if (object.contains(name)) raw = object[name].dump();
    });
    return raw;
} catch (const Error&) {
    return std::nullopt;
}

void SetBool(Node& node, bool value) { node = value; }
void SetInteger(Node& node, std::int64_t value) { node = value; }
void SetNumber(Node& node, double value) { node = value; }
void SetText(Node& node, std::string_view value) { node = value; }
void SetEmptyArray(Node& node) { node = Node::array(); }
void SetEmptyObject(Node& node) { node = Node::object(); }
Node& AddElement(Node& array) { return array.emplace_back(); }
Node& AddMember(Node& object, const std::string& name) { return object[name]; }

bool IsNull(const Node& node) { return node.is_null(); }
bool IsObject(const Node& node) { return node.is_object(); }

bool GetBool(const Node& node) {
    if (node.is_boolean()) return node.get<bool>();
    if (node.is_number_integer()) return node != 0;
    return ParseBool(GetText(node));
}

std::int64_t GetInteger(const Node& node) {
    if (node.is_number_float()) return ParseInteger(fmt::format("{}", node.get<double>()));
    if (!node.is_number() && !node.is_string()) Refuse(node, "an integer");
    return ParseInteger(GetText(node));
}

double GetNumber(const Node& node) {
    if (node.is_number()) return node.get<double>();
    if (!node.is_string()) Refuse(node, "a number");
    return ParseNumber(GetText(node));
}

std::string GetText(const Node& node) {
    if (node.is_string()) return node.get<std::string>();
    if (!node.is_number() && !node.is_boolean()) Refuse(node, "a text");
    return node.dump();
}

std::int64_t ParseInteger(std::string_view text) { return ParseAs<std::int64_t>(text); }
double ParseNumber(std::string_view text) { return ParseAs<double>(text); }

bool ParseBool(std::string_view text) {
    if (Letters::EqualIgnoringCase(text, "true")) return true;
    if (Letters::EqualIgnoringCase(text, "false")) return false;
    throw Error(fmt::format("\"{}\" is neither true nor false", text));
}

const Node* FindMember(const Node& object, std::string_view name) {
    if (!object.is_object()) Refuse(object, "an object");
    const Node* found = nullptr;
    for (const auto& [key, value] : object.get_ref<const Node::object_t&>()) {
        if (key == name) return &value;
        if (Letters::EqualIgnoringCase(key, name)) found = &value;
    }
    return found;
}

void ForEachElement(const Node& array, const std::function<void(const Node&)>& visit) {
    if (!array.is_array()) Refuse(array, "an array");
    for (const Node& element : array) visit(element);
}

void ForEachMember(const Node& object, const std::function<void(const std::string&, const Node&)>& visit) {
    if (!object.is_object()) Refuse(object, "an object");
    for (const auto& [key, value] : object.get_ref<const Node::object_t&>()) visit(key, value);
}

}  // namespace Zelva::JsonMap
