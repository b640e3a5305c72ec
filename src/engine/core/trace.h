#pragma once

#include <string>
#include <vector>

/// What happened lately, for whoever watches a run. Nothing is kept unless the engine was started with `trace`.
namespace engine::Trace {

enum class Kind {
    Error,  ///< a logged error
    Sound,  ///< the key of a sound that started
    Event,  ///< the name of an analytics event
};

void Add(Kind kind, std::string what);

/// Everything of that kind since the last call, oldest first.
std::vector<std::string> Take(Kind kind);

}  // namespace engine::Trace
