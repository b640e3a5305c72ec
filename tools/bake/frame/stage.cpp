/*
 * Holds the registered stages in a static list, built on first use so that other files can
 * register during start-up in whatever order.
 */
#include "bake/frame/stage.h"

namespace bake {

namespace {

std::vector<Stage>& Stages() {
    static std::vector<Stage> stages;
    return stages;
}

}  // namespace

void Plan::ForEach(Kind kind, const std::function<void(const Source&, Job&)>& run) {
    for (const Source* source : sources.OfKind(kind)) {
        // The job runs after planning has ended, so it captures the source pointer and a copy of
        // run.
        Add({.name = source->path, .inputs = {source}, .run = [source, run](Job& job) { run(*source, job); }});
    }
}

bool RegisterStage(Stage stage) {
    Stages().push_back(std::move(stage));
    return true;
}

const std::vector<Stage>& RegisteredStages() { return Stages(); }

}  // namespace bake
