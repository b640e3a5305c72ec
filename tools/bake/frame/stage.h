#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/frame/job.h"

namespace bake {

/// One piece of work. It runs only when its inputs, its settings, what it read or its stage's version have changed.
struct JobPlan {
    std::string name;                   // unique in its stage, and the same from one bake to the next
    std::vector<const Source*> inputs;  // errors without a place of their own are laid at the first
    std::string settings;               // whatever else the result depends on
    std::function<void(Job&)> run;
};

/// What a stage sees when it lists its jobs. Planning happens at every bake, so it should be quick.
struct Plan {
    const Sources& sources;
    const std::filesystem::path& output;
    /// The records of the jobs of earlier rounds, by "stage:job".
    const std::map<std::string, JobRecord>& done;
    std::vector<JobPlan> jobs;

    void Add(JobPlan job) { jobs.push_back(std::move(job)); }

    /// Adds a job for each file of a kind.
    void ForEach(Kind kind, const std::function<void(const Source&, Job&)>& run);
};

/// Turns one kind of source into baked files. A stage registers itself from its own file:
///     const bool registered = RegisterStage({.name = "text", .version = 1, .plan = PlanText});
struct Stage {
    std::string name;
    int version = 1;  // raise it whenever the same sources would now give other files
    int round = 0;    // a stage is planned once all stages of lower rounds have finished
    std::function<void(Plan&)> plan;
};

bool RegisterStage(Stage stage);
const std::vector<Stage>& RegisteredStages();

}  // namespace bake
