#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// The steps that json_map.h builds on. They keep the JSON library's large header out of every file but one.
namespace Zelva::JsonMap {

using Node = nlohmann::ordered_json;

/// A text is not JSON, or not of the shape that was asked for.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Lets `fill` write a fresh node, and gives that node's text.
std::string Print(const std::function<void(Node&)>& fill, bool pretty);
/// The node as compact JSON.
std::string Dump(const Node& node);
/// A text that nests more than 64 deep is refused, unless `cutDeepParts` is true: then no part deeper than that is
/// built, and the outermost container that would go deeper becomes a cut, which reads as no type at all.
void Parse(std::string_view text, const std::function<void(const Node&)>& use, bool cutDeepParts = false);
/// Whether the node is a cut, or holds one at any depth.
bool HoldsCut(const Node& node);
/// Throws `Error` when a member of the object that is not among those `read` holds a cut.
void RefuseUnreadCuts(const Node& object, const std::vector<const Node*>& read);

void SetBool(Node& node, bool value);
void SetInteger(Node& node, std::int64_t value);
void SetNumber(Node& node, double value);
void SetText(Node& node, std::string_view value);
void SetEmptyArray(Node& node);
void SetEmptyObject(Node& node);
/// Both give a null node, which is valid until the next addition to the same parent.
Node& AddElement(Node& array);
Node& AddMember(Node& object, const std::string& name);

bool IsNull(const Node& node);
bool IsObject(const Node& node);
/// Scalars convert where nothing is lost: "12" reads as 12, and true as "true". Anything else throws `Error`.
bool GetBool(const Node& node);
std::int64_t GetInteger(const Node& node);
double GetNumber(const Node& node);
std::string GetText(const Node& node);
bool ParseBool(std::string_view text);
std::int64_t ParseInteger(std::string_view text);
double ParseNumber(std::string_view text);

/// The member of that name, else one that differs only in letter case, else null.
const Node* FindMember(const Node& object, std::string_view name);
void ForEachElement(const Node& array, const std::function<void(const Node&)>& visit);
void ForEachMember(const Node& object, const std::function<void(const std::string&, const Node&)>& visit);

}  // namespace Zelva::JsonMap
