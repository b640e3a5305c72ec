/*
 * Holds the table that finds component factories by class name, and the parts of Component that
 * need the World or the step runner. Registrations fill the table before scenes look names up in
 * it.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

std::map<std::string_view, ComponentFactory>& Factories() {
    // A local static is made at its first use, so registrations from other source files can run in
    // any order during start-up.
    static std::map<std::string_view, ComponentFactory> factories;
    return factories;
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before the component wakes, only the flag changes.
    if (_awake) World::Get().RefreshActivity(*this);
}

Subscription Component::Run(Task task) {
    if (!_object->IsActiveInHierarchy()) {
        Log::Warning("{} cannot start a step on the inactive object {}", TypeName(typeid(*this)), _object->Path());
        return {};
    }
    _hasSteps = true;
    return RunFor(this, std::move(task));
}

void Component::StopAllSteps() { StopStepsOf(this); }

ComponentType::ComponentType(std::string_view name, ComponentFactory factory) {
    if (!Factories().emplace(name, factory).second)
        throw std::logic_error(fmt::format("two components are named {}", name));
}

ComponentFactory ComponentType::Find(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second;
}

}  // namespace engine
