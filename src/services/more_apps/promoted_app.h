#pragma once

#include <vector>

#include "services/server/server_manager.h"

/// What all places that show another app have in common.
namespace Zelva::PromotedApp {

bool IsThisApp(const std::string& packageName);

/// The game never promotes itself.
template <class Record>
std::vector<Record> FilterThisApp(std::vector<Record> records) {
    std::erase_if(records, [](const Record& record) { return IsThisApp(record.package_name); });
    return records;
}

/// Opens the app's store page, and counts the tap.
void Visit(const std::string& packageName, const std::string& analyticsEntry, AdPlace place);

/// A shown copy of a template that is a button with a text and a child "Picture", beside it and named after the app.
Ref<SceneObject> CreateCard(Ref<SceneObject> prefab, const std::string& packageName, const std::string& imgUrl,
                            const std::string& caption, Action onClick);

}  // namespace Zelva::PromotedApp
