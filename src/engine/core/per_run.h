#pragma once

#include <utility>

namespace engine {

/// Asks for a call when the engine stops, after all scene objects are gone. The last to ask is called first.
void AtEngineStop(void (*call)());

/// The one T of this run of the engine: made on first use, destroyed when the engine stops.
/// It takes the place of a mutable static, so that a second run in the same process starts clean.
template <class T>
T& PerRun() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        AtEngineStop([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

}  // namespace engine
