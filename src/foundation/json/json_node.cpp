/*
 * Turns JSON text into nodes and back, and gives the JsonMap templates the checked conversions
 * that they build on. Parse feeds the reader's events to Builder, which fills one tree, and hands
 * that tree to a callback once the whole text has been read. The getters convert between numbers,
 * texts and booleans where the value allows it, and throw Error otherwise. A lenient parse leaves
 * binary nodes in place of parts that nest too deep; the getters refuse these, and Dump shows them
 * as a text.
 */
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
// A negative indent makes `dump` write everything on one line.
constexpr int COMPACT = -1;

// Copying a node recurses, so a text from outside must not nest without end.
constexpr int MAX_DEPTH = 64;
const std::string NESTED_TOO_DEEP = fmt::format("Nested more than {} deep", MAX_DEPTH);

[[noreturn]] void Refuse(const Node& node, std::string_view wanted) {
    // A binary node here is a cut left by Builder, so the message names the depth rather than a
    // type that the text never held.
    if (node.is_binary()) throw Error(NESTED_TOO_DEEP);
    throw Error(fmt::format("Expected {}, found {}", wanted, node.type_name()));
}

/// Builds a node from the reader's events without recursion. A container that would stand deeper than MAX_DEPTH
/// refuses the text, or is not built and is left as a cut: a binary value, which no JSON text can give.
class Builder {
public:
    Builder(Node& root, bool cutDeepParts) : _root(root), _cutDeepParts(cutDeepParts) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Node::number_integer_t value) { return Put(value); }
    bool number_unsigned(Node::number_unsigned_t value) { return Put(value); }
    bool number_float(Node::number_float_t value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(Node::binary_t& value) { return Put(std::move(value)); }
    bool start_object(std::size_t) { return Open(Node::object()); }
    bool start_array(std::size_t) { return Open(Node::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& name) {
        // Makes the slot that the next value fills. A repeated name finds the same slot, so
        // {"a":1,"a":2} ends as 2. Inside a cut there is no object to hold the name, so it is
        // dropped.
        if (_unbuilt == 0) _member = &(*_open.back())[name];
        return true;
    }

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        // Throwing ends the parse at once, which is why Parse need not look at the result of
        // `sax_parse`.
        throw Error(error.what());
    }

private:
    template <class Value>
    bool Put(Value&& value) {
        if (_unbuilt == 0) Place(Node(std::forward<Value>(value)));
        return true;
    }

    bool Open(Node container) {
        // The size is taken before the push: the 64th nested container still finds 63 open and is
        // built, the 65th finds 64 and is not.
        if (_unbuilt == 0 && std::ssize(_open) < MAX_DEPTH) {
            _open.push_back(Place(std::move(container)));
            return true;
        }
        if (!_cutDeepParts) throw Error(fmt::format("The text is nested more than {} deep", MAX_DEPTH));
        // Only the outermost container of a cut leaves a node; those inside it are just counted,
        // so that Close can pair their ends.
        if (_unbuilt++ == 0) Place(Node::binary({}));
        return true;
    }

    bool Close() {
        // Ends inside a cut count down first. If the 65th and 66th containers were cut, two ends
        // bring the count to 0 and the third closes the 64th.
        if (_unbuilt > 0) {
            --_unbuilt;
        } else {
            _open.pop_back();
        }
        return true;
    }

    // A container does not change while one inside it is open, so the pointers to those that are open hold.
    Node* Place(Node value) {
        if (_open.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Node& parent = *_open.back();
        // In an array the value is appended; in an object it goes to the slot that the latest
        // `key` made.
        if (parent.is_array()) return &parent.emplace_back(std::move(value));
        *_member = std::move(value);
        return _member;
    }

    Node& _root;
    const bool _cutDeepParts;
    // The containers being built, outermost first; its size is the present depth.
    std::vector<Node*> _open;
    Node* _member = nullptr;
    int _unbuilt = 0;  ///< how deep the reader is inside a container that is cut
};

template <class Number>
Number ParseAs(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The number must take up the whole text: as an integer, "12" passes, but "12.5", "12a", " 12"
    // and an empty text are refused, as is a value too large for the type.
    if (result.ec != std::errc{} || result.ptr != end) throw Error(fmt::format("\"{}\" is not a valid number", text));
    return number;
}

/// The node with each cut written as a text that says so. No node is deeper than a cut, so this recursion is bounded.
Node ShowingCuts(const Node& node) {
    if (node.is_binary()) return fmt::format("(nested more than {} deep)", MAX_DEPTH);
    if (!node.is_structured()) return node;
    Node shown = node.is_array() ? Node::array() : Node::object();
    if (node.is_array()) {
        for (const Node& element : node) shown.push_back(ShowingCuts(element));
    } else {
        for (const auto& [key, value] : node.items()) shown[key] = ShowingCuts(value);
    }
    return shown;
}

}  // namespace

std::string Print(const std::function<void(Node&)>& fill, bool pretty) {
    // The node starts as null, so a `fill` that sets nothing, as for an empty optional, prints
    // "null".
    Node node;
    fill(node);
    // With `replace`, bytes that are not valid UTF-8 become a replacement character instead of
    // making `dump` throw.
    return node.dump(pretty ? PRETTY_INDENT : COMPACT, ' ', false, Node::error_handler_t::replace);
}

std::string Dump(const Node& node) {
    // The copy holds no cuts, so the inner call goes straight on to `dump`.
    if (HoldsCut(node)) return Dump(ShowingCuts(node));
    return node.dump(COMPACT, ' ', false, Node::error_handler_t::replace);
}

void Parse(std::string_view text, const std::function<void(const Node&)>& use, bool cutDeepParts) {
    Node node;
    Builder builder(node, cutDeepParts);
    try {
        Node::sax_parse(text.begin(), text.end(), &builder);
    } catch (const Node::exception& error) {
        throw Error(error.what());
    }
    // Runs outside the `try`, so what `use` throws passes unchanged. The node dies when Parse
    // returns, so `use` must keep no pointer into it.
    use(node);
}

bool HoldsCut(const Node& node) {
    if (node.is_binary()) return true;
    // The check for a structured node is needed: iterating over a plain value such as a number
    // yields that value itself, and the recursion would not end.
    return node.is_structured() && std::any_of(node.begin(), node.end(), HoldsCut);
}

void RefuseUnreadCuts(const Node& object, const std::vector<const Node*>& read) {
    if (!object.is_object()) Refuse(object, "an object");
    for (const auto& [key, value] : object.get_ref<const Node::object_t&>()) {
        // Compares addresses, not names, since FindMember may have matched a name in another case.
        // Cuts inside members that were read are left to the reading of those members.
        if (std::ranges::find(read, &value) == read.end() && HoldsCut(value)) throw Error(NESTED_TOO_DEEP);
    }
}

std::optional<std::string> RawMember(std::string_view text, const std::string& name) try {
    std::optional<std::string> raw;
    Parse(text, [&](const Node& object) {
        // The name must match exactly, unlike in FindMember. The check also guards the lookup,
        // since a const node must not be indexed by a missing name.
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
// The reference holds until the next element is added, so fill each element before adding another.
Node& AddElement(Node& array) { return array.emplace_back(); }
Node& AddMember(Node& object, const std::string& name) { return object[name]; }

bool IsNull(const Node& node) { return node.is_null(); }
bool IsObject(const Node& node) { return node.is_object(); }

bool GetBool(const Node& node) {
    if (node.is_boolean()) return node.get<bool>();
    // Any integer but 0 is true. A float is not taken: 1.0 becomes the text "1.0", which ParseBool
    // refuses.
    if (node.is_number_integer()) return node != 0;
    return ParseBool(GetText(node));
}

std::int64_t GetInteger(const Node& node) {
    // `dump` would write 3.0 with its ".0", which ParseInteger refuses; fmt gives the shorter "3".
    // A fraction such as 2.5 is still refused.
    if (node.is_number_float()) return ParseInteger(fmt::format("{}", node.get<double>()));
    // Keeps booleans out, which GetText would accept. Going through text also refuses an unsigned
    // number above the signed 64-bit range instead of wrapping it.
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
    // A number or boolean gives its JSON spelling, so 12 reads as "12".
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
        // An exact match wins at once; failing that, the last name that differs only in case is
        // taken. The pointer leads into `object` itself, and RefuseUnreadCuts relies on that.
        if (key == name) return &value;
        if (Letters::EqualIgnoringCase(key, name)) found = &value;
    }
    return found;
}

void ForEachElement(const Node& array, const std::function<void(const Node&)>& visit) {
    // Null is refused too, so a caller that accepts null must test for it first.
    if (!array.is_array()) Refuse(array, "an array");
    for (const Node& element : array) visit(element);
}

void ForEachMember(const Node& object, const std::function<void(const std::string&, const Node&)>& visit) {
    if (!object.is_object()) Refuse(object, "an object");
    for (const auto& [key, value] : object.get_ref<const Node::object_t&>()) visit(key, value);
}

}  // namespace Zelva::JsonMap
