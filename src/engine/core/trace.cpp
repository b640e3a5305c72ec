#include "engine/core/trace.h"

#include "engine/core/engine.h"

namespace engine::Trace {
namespace {

// Outlives the run, so that what goes wrong while the engine stops can still be taken.
std::array<std::vector<std::string>, 3> entries;

}  // namespace

void Add(Kind kind, std::string what) {
    if (Engine::Options().trace) entries[static_cast<int>(kind)].push_back(std::move(what));
}

std::vector<std::string> Take(Kind kind) { return std::exchange(entries[static_cast<int>(kind)], {}); }

}  // namespace engine::Trace
