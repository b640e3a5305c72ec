#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

struct EngineOptions {
    std::filesystem::path assetFolder;  ///< the baked assets
    std::filesystem::path dataFolder;   ///< empty: nothing is stored
    uint64_t seed = 1;
    /// When set, the wall clock starts here and advances with the frames; otherwise it is the system's.
    std::optional<std::chrono::system_clock::time_point> now;
    int width = 1280;
    int height = 720;
    std::string language = "en";
    bool trace = false;  ///< keep errors, sounds and events for Trace::Take
};

/// One run of the engine. Only one exists at a time, and nothing of it is left when it is destroyed.
class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame, a sixtieth of a second. `draw` is called at the point where the frame is ready to be seen.
    void Update(const std::function<void()>& draw = {});

    static const EngineOptions& Options();
};

/// The folder that holds the running program.
std::filesystem::path ExecutableFolder();

}  // namespace engine
