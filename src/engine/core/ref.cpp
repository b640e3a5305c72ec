#include "engine/core/ref.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace engine {
namespace {

detail::Slot emptySlot;

/// Slot 0 stays empty: it is what an empty Ref looks at.
struct Table {
    std::vector<detail::Slot> slots{1};
    std::vector<uint32_t> unused;
};

// Never destroyed, because a Ref may be tested while the process exits.
Table& TheTable() {
    static Table* table = new Table;
    return *table;
}

struct RunOwner : Entity {};

}  // namespace

detail::Slot* detail::slots = &emptySlot;

void detail::ThrowDeadRef(const std::type_info& type) {
    throw std::logic_error(fmt::format("used a {} that is missing or destroyed", TypeName(type)));
}

Entity::Entity() {
    Table& table = TheTable();
    if (table.unused.empty()) {
        table.unused.push_back(table.slots.size());
        table.slots.emplace_back();
        detail::slots = table.slots.data();
    }
    const uint32_t index = table.unused.back();
    table.unused.pop_back();
    table.slots[index].entity = this;
    _handle = {index, table.slots[index].generation};
}

Entity::~Entity() {
    Table& table = TheTable();
    table.slots[_handle.index] = {nullptr, _handle.generation + 1};
    table.unused.push_back(_handle.index);
}

Owner WholeRun() { return &PerRun<RunOwner>(); }

}  // namespace engine
