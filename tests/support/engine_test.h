#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/scene/component.h"

/// A running engine with the shipped assets, an empty scene and no stored data. A logged error that the test has not
/// taken fails it.
class EngineTest : public testing::Test {
protected:
    static engine::EngineOptions DefaultOptions();

    explicit EngineTest(engine::EngineOptions options = DefaultOptions());
    ~EngineTest() override;

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    /// The errors logged since the last call.
    static std::vector<std::string> TakeErrors();

    /// Puts an object, written as in a scene file, into the scene.
    static engine::Ref<engine::SceneObject> Build(std::string_view yaml);

    /// A new object with one component.
    template <class T>
    static engine::Ref<T> Make(std::string name = "Object") {
        return engine::SceneObject::Create(std::move(name))->AddComponent<T>();
    }

private:
    engine::Engine _engine;
};
