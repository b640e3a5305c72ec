#pragma once

#include "foundation/json/json_map.h"
#include "services/server/server_records.h"

namespace Zelva::Server {

/// Unlike saved records, answers go by exact names. A null in a list of records is an empty record.
template <class Record>
    requires boost::describe::has_describe_members<Record>::value
void ReadJson(const JsonMap::Node& node, Record& record) {
    if (JsonMap::IsNull(node)) return;
    JsonMap::ForEachMember(node, [&](const std::string& key, const JsonMap::Node& member) {
        JsonMap::ForEachField(record, [&](const char* name, auto& field) {
            if (key == name && !JsonMap::IsNull(member)) JsonMap::Read(member, field);
        });
    });
}

/// Nothing for a body that is not such an answer.
template <class Response>
std::optional<Response> ReadAnswer(const std::string& body) {
    const auto answer = JsonMap::TryFromText<std::optional<Response>>(body);  // the body may be a bare null
    return answer.value_or(std::nullopt);
}

}  // namespace Zelva::Server
