/*
 * Turns expanded JSON descriptions into objects and components. Build makes a holder backstage,
 * lets a Builder create the whole tree below it, shows the holder to the caller, and only then
 * reads the component fields. Spawn does the same, moves the result on stage and drops the holder.
 * The Builder notes each component with its JSON while making objects, and works through these
 * notes afterwards.
 */
#include "engine/scene/blueprint.h"

#include <nlohmann/json.hpp>

#include "engine/scene/world.h"

namespace engine::Blueprint {
namespace {

/// What an object's description says apart from its components and children.
struct Header {
    std::string name;
    std::string tag;
    Layer layer;
    bool active = true;
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};

    void Describe(Fields& fields) {
        fields("name", name)("tag", tag)("layer", layer)("active", active);
        fields("position", position)("rotation", rotation)("scale", scale);
    }
};

/// Makes all objects and components first, and reads the fields after, so that a reference may point anywhere.
class Builder {
public:
    void MakeObjects(const Json& objects, SceneObject& parent) {
        for (const Json& description : objects) MakeObject(description, parent);
    }

    void SetFields() {
        // Two passes: a component is told that its fields are set only after the fields of all the
        // others have been read too, so it may look at them.
        for (const Unread& unread : _unread) {
            const Log::Place place(unread.place);
            Guarded([&] { ReadFields(*unread.component, *unread.fields); });
        }
        for (const Unread& unread : _unread) {
            const Log::Place place(unread.place);
            World::AnnounceFieldsSet(*unread.component);
        }
    }

private:
    struct Unread {
        Component* component;
        // Points into the JSON given to Build, which must therefore live until SetFields is done.
        const Json* fields;
        std::string place;
    };

    static void ReadFields(Component& component, const Json& values) {
        // "enabled" belongs to no Describe, so it is added here as an extra field. It starts from
        // the current state, which stays when the description does not mention it.
        bool enabled = component.IsEnabled();
        Fields fields = FieldsOf(component);
        fields("enabled", enabled).Read(FieldValue(values, component.Object().Get()));
        component.SetEnabled(enabled);
    }

    void MakeObject(const Json& description, SceneObject& parent) {
        const std::string at = description.value("$at", "");
        const Log::Place place(at);
        // The remaining keys are read as a Header. Copying whatever is left, instead of picking
        // known keys, lets Fields::Read report a misspelt one.
        Json own = Json::object();
        for (const auto& [key, value] : description.items()) {
            if (key != "components" && key != "children") own[key] = value;
        }
        // An object that names no layer takes its parent's. Parents are finished before their
        // children are made, so the layer passes down the whole tree.
        Header header{.layer = parent.GetLayer()};
        ReadField(FieldValue(own), header);

        SceneObject& object = World::Get().CreateObject(header.name, parent);
        object.SetTag(header.tag);
        object.SetLayer(header.layer);
        object.SetActive(header.active);
        object.SetLocalPosition(header.position);
        object.SetLocalRotation(header.rotation);
        object.SetLocalScale(header.scale);
        if (description.contains("components")) MakeComponents(description["components"], object, at);
        if (description.contains("children")) MakeObjects(description["children"], object);
    }

    void MakeComponents(const Json& components, SceneObject& object, const std::string& at) {
        for (const auto& [key, fields] : components.items()) {
            // Keys with a dollar sign, such as "$at", are notes about the source and not
            // components.
            if (key.starts_with('$')) continue;
            const std::string type = key.substr(0, key.find('#'));  // "BoxCollider#2" is a second BoxCollider
            if (const ComponentFactory factory = ComponentType::Find(type)) {
                _unread.push_back({&World::Get().Attach(object, factory), &fields,
                                   fmt::format("{}: {} on \"{}\"", at, type, object.Name())});
            } else {
                Log::Error("unknown component \"{}\"", type);
            }
        }
        // Runs after all listed components are attached, so that a required one that is also
        // listed is found and not added twice.
        World::AddRequired(object);
    }

    std::vector<Unread> _unread;
};

}  // namespace

SceneObject& Build(const Json& expanded, const std::function<void(SceneObject&)>& onMade) {
    SceneObject& holder = World::Get().CreateObject("", World::Get().Backstage());
    Builder builder;
    builder.MakeObjects(expanded, holder);
    // The objects exist here, but their fields are unread. Resources::Template stores its root at
    // this point, which lets a field inside a template refer to that same template.
    if (onMade) onMade(holder);
    builder.SetFields();
    return holder;
}

Ref<SceneObject> Spawn(const Json& expanded) {
    SceneObject& holder = Build(expanded);
    // The reference is taken while the object is still below the holder. An empty description
    // gives null.
    const Ref<SceneObject> first = holder.ChildCount() > 0 ? holder.Child(0) : nullptr;
    World::Get().BringOnStage(holder);
    Destroy(&holder);
    return first;
}

}  // namespace engine::Blueprint
