/*
 * Keeps the plug-in's objects by class name for the run, and carries its messages back to
 * components in the scene.
 */
#include "services/platform/plugin.h"

#include "engine/scene/scenes.h"

namespace Zelva::Plugin {
namespace {

struct Instances : std::map<std::string, Ref<PluginObject>> {};

}  // namespace

void Install(const std::string& className, Ref<PluginObject> instance) { PerRun<Instances>()[className] = instance; }

// A missing name gets an empty entry, which is what the caller receives.
Ref<PluginObject> GetInstance(const std::string& className) { return PerRun<Instances>()[className]; }

void SendMessage(std::string objectName, std::string method, std::string argument) {
    // Copies the strings, since they are used a frame later. The receiver is looked up then too,
    // so an object that has gone by that time leads to the warning.
    Stream::AfterFrames(WholeRun(), 1, [=] {
        const Ref<SceneObject> object = Scenes::Find(objectName);
        const Ref<IPluginReceiver> receiver = object ? object->GetComponent<IPluginReceiver>() : nullptr;
        if (!receiver) return Log::Warning("Nobody named {} receives the plug-in's {}", objectName, method);
        receiver->Receive(method, argument);
    });
}

}  // namespace Zelva::Plugin
