/*
 * Decides which planned jobs are out of date, runs those in parallel, and leaves a JSON manifest
 * in the output folder from which the next bake can decide again. A Baker serves one Run: rounds
 * go in ascending order, and each is planned against the records in _current, run, and then
 * cleared of files that its jobs have dropped. _previous holds what the last manifest said, and
 * _current collects what is true now. Errors gather in _report, and no further round starts once
 * there is one.
 */
#include "bake/frame/baker.h"

#include <nlohmann/json.hpp>

#include "bake/frame/files.h"
#include "bake/frame/parallel.h"

namespace bake {

// Reading throws when one of these fields is missing, and LoadManifest then starts from nothing. A
// field added to JobRecord must be listed here too, or it is lost between bakes.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(JobRecord, key, reads, outputs, names)

namespace {

namespace fs = std::filesystem;
using Records = std::map<std::string, JobRecord>;

constexpr std::string_view MANIFEST = ".manifest.json";

Records LoadManifest(const fs::path& path) {
    try {
        return nlohmann::json::parse(ReadFile(path)).get<Records>();
    } catch (const std::exception&) {
        return {};  // missing or damaged: everything is baked afresh
    }
}

/// One bake, from reading the last manifest to writing the next.
class Baker {
public:
    explicit Baker(const Folders& folders)
        : _output(folders.output),
          _sources(folders.source),
          _cache(folders.cache),
          _previous(LoadManifest(_output / MANIFEST)) {}

    Report Run(const std::vector<Stage>& stages) {
        std::map<int, std::vector<const Stage*>> rounds;
        for (const Stage& stage : stages) rounds[stage.round].push_back(&stage);
        for (const auto& [round, members] : rounds) {
            if (_report.errors.empty()) RunRound(members);
        }
        // Only a bake without errors has a record in _current for every planned job. After a
        // failed plan or a skipped round, files that are still wanted would look stale.
        if (_report.errors.empty()) {
            RemoveStaleOutputs();
        } else {
            _current.merge(_previous);  // their files are still there, to be used or removed by the next bake
        }
        SaveManifest(_current);
        return _report;
    }

private:
    struct Work {
        std::string id;
        std::string stageKey;
        std::string key;
        JobPlan plan;
        JobRecord record;
        std::string error;
    };

    void RunRound(const std::vector<const Stage*>& stages) {
        std::vector<Work> due;
        Records unchanged;
        for (const Stage* stage : stages) PlanStage(*stage, due, unchanged);
        // The unchanged records stay out of _current until the whole round is planned, because
        // plans are shown _current as the work of earlier rounds. They are counted first, since
        // merge moves them out.
        _report.upToDate += std::ssize(unchanged);
        _current.merge(unchanged);
        if (!due.empty()) ForgetKeys(due);

        // Each call touches only its own element of due. _report and _current change after all
        // threads have finished, so they need no lock.
        ForEachInParallel(due.size(), [&](size_t index) { RunJob(due[index]); });
        for (Work& work : due) {
            ++_report.ran;
            if (!work.error.empty()) {
                Fail(work.error);
                // A failed job keeps its old outputs on record, so their files are not removed
                // below and a later bake still knows whose they are.
                work.record.outputs.merge(_previous[work.id].outputs);
            }
            _current[work.id] = std::move(work.record);
        }
        // With a failed job this check could mislead: the old outputs on its record may by now
        // belong to another job.
        if (_report.errors.empty()) RefuseDuplicates();
        // This waits until all records of the round are in _current, so a file that has passed
        // from one job to another stays.
        for (const Work& work : due) RemoveDroppedOutputs(work.id);
    }

    void PlanStage(const Stage& stage, std::vector<Work>& due, Records& unchanged) {
        Plan plan{_sources, _output, _current};
        try {
            stage.plan(plan);
        } catch (const std::exception& error) {
            return Fail(error.what());
        }
        const std::string stageKey = fmt::format("{} {}", stage.name, stage.version);
        std::map<std::string, std::string> places;
        for (JobPlan& job : plan.jobs) {
            Define(places, job.name, PlaceOf(job).ToString());
            const std::string id = stage.name + ":" + job.name;
            const std::string key = KeyOf(stageKey, job);
            if (IsUpToDate(id, key)) {
                unchanged[id] = _previous.at(id);
            } else {
                due.push_back({id, stageKey, key, std::move(job)});
            }
        }
    }

    static Location PlaceOf(const JobPlan& job) {
        return job.inputs.empty() ? Location{job.name} : job.inputs[0]->At();
    }

    // For stage "fonts", version 1, with the input fonts.yaml, the text hashed is "fonts 1", the
    // settings, and "fonts.yaml" with its hash, each on a new line. A raised version, a renamed
    // input or an edited one therefore gives another key.
    static std::string KeyOf(const std::string& stageKey, const JobPlan& job) {
        std::string key = stageKey + "\n" + job.settings;
        for (const Source* input : job.inputs) key += "\n" + input->path.string() + " " + input->hash;
        return Hash(key);
    }

    // Besides the key, this compares what the job read while running, which planning could not
    // know. A file that was missing then was noted with an empty hash, so it counts as changed
    // once it appears. Outputs are checked for existence, not for content.
    bool IsUpToDate(const std::string& id, const std::string& key) const {
        const auto last = _previous.find(id);
        if (last == _previous.end() || last->second.key != key) return false;
        const auto isSame = [&](const auto& read) {
            const Source* source = _sources.Find(read.first);
            return (source ? source->hash : "") == read.second;
        };
        const auto exists = [&](const auto& output) { return fs::exists(_output / output.first); };
        return std::ranges::all_of(last->second.reads, isSame) && std::ranges::all_of(last->second.outputs, exists);
    }

    /// Should the bake be interrupted, the files that these jobs were replacing must not pass for the old ones.
    void ForgetKeys(const std::vector<Work>& due) {
        // For a new job, operator[] adds an empty record, which the at(id) in RemoveDroppedOutputs
        // relies on. A cleared key equals no digest, so the job runs again.
        for (const Work& work : due) _previous[work.id].key.clear();
        SaveManifest(_previous);
    }

    void RunJob(Work& work) const {
        const Location place = PlaceOf(work.plan);
        Job job(_sources, _cache, _output, work.stageKey, place);
        try {
            work.plan.run(job);
        } catch (const Error& error) {
            // Error already names its place, and must be caught first because it is a
            // std::exception too. Others get the job's place put in front.
            work.error = error.what();
        } catch (const std::exception& error) {
            work.error = Error(place, error.what()).what();
        }
        // The record is taken after a failure as well, with what was read and written until then.
        // Its key stays empty, so the next bake tries the job again.
        work.record = job.Record();
        if (work.error.empty()) work.record.key = work.key;
    }

    // Looks at all of _current, not just the jobs that ran, so a clash with an unchanged job is
    // found too. Claimed names and output paths share one map and may not equal each other either.
    void RefuseDuplicates() {
        std::map<std::string, std::string> places;
        std::map<std::string, JobRecord*> writers;
        for (auto& [id, record] : _current) {
            for (const auto& [name, where] : record.names) Define(places, name, where);
            for (const auto& [path, where] : record.outputs) {
                Define(places, path, where);
                // Either may have written last, so whichever is left must write the file again.
                const auto [first, added] = writers.emplace(path, &record);
                if (!added) first->second->key = record.key = "";
            }
        }
    }

    void Define(std::map<std::string, std::string>& places, const std::string& name, const std::string& where) {
        try {
            DefineOnce(places, name, where);
        } catch (const Error& error) {
            Fail(error.what());
        }
    }

    void RemoveStaleOutputs() {
        for (const auto& [id, record] : _previous) {
            if (!_current.contains(id)) RemoveDroppedOutputs(id);
        }
    }

    /// Removes the files that a job made last time and that none makes now.
    void RemoveDroppedOutputs(const std::string& id) {
        for (const auto& output : _previous.at(id).outputs) {
            const auto makesIt = [&](const auto& job) { return job.second.outputs.contains(output.first); };
            if (std::ranges::none_of(_current, makesIt)) fs::remove(_output / output.first);
        }
    }

    void SaveManifest(const Records& records) const { WriteFile(_output / MANIFEST, nlohmann::json(records).dump()); }

    void Fail(const std::string& error) {
        if (std::ranges::count(_report.errors, error) == 0) _report.errors.push_back(error);
    }

    // Must be declared before _previous: members are built in this order, and the manifest's path
    // is made from _output.
    fs::path _output;
    Sources _sources;
    Cache _cache;
    Records _previous;
    Records _current;
    Report _report;
};

}  // namespace

Report Bake(const Folders& folders, const std::vector<Stage>& stages) { return Baker(folders).Run(stages); }

}  // namespace bake
