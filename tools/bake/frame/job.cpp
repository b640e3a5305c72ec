/*
 * Gives a running job its access to sources, outputs and cache, and notes each read, write and
 * claim in _record, from which later bakes judge whether the job is up to date.
 */
#include "bake/frame/job.h"

#include "bake/frame/files.h"

namespace bake {

namespace fs = std::filesystem;

Job::Job(const Sources& sources, const Cache& cache, fs::path output, std::string stageKey, Location where)
    : _sources(sources),
      _cache(cache),
      _output(std::move(output)),
      _stageKey(std::move(stageKey)),
      _where(std::move(where)) {}

const Source* Job::Read(const fs::path& path) {
    const Source* source = _sources.Find(path);
    // A missing file is noted too, with an empty hash, so that its later appearance reruns the
    // job.
    _record.reads[path.lexically_normal().generic_string()] = source ? source->hash : "";
    return source;
}

void Job::Write(const std::string& path, std::string_view bytes, const Location& definedAt) {
    // Keeps outputs inside the folder and gives each file one spelling: "sounds//pop.ogg"
    // normalizes to "sounds/pop.ogg" and is refused.
    if (path.starts_with('/') || path.starts_with("..") || fs::path(path).lexically_normal().string() != path) {
        throw Error(definedAt, fmt::format("\"{}\" cannot be the name of an asset", path));
    }
    // Noted before writing, so a second write to the path throws before it can replace the first.
    DefineOnce(_record.outputs, path, definedAt.ToString());
    WriteFile(_output / path, bytes);
}

void Job::Claim(const std::string& name, const Location& definedAt) {
    DefineOnce(_record.names, name, definedAt.ToString());
}

std::string Job::Cached(std::string_view key, const std::function<std::string()>& make) const {
    return _cache.Get(fmt::format("{}\n{}", _stageKey, key), make);
}

void DefineOnce(std::map<std::string, std::string>& places, const std::string& name, const std::string& where) {
    const auto [first, added] = places.emplace(name, where);
    if (!added) throw Error({where}, fmt::format("{} is already defined at {}", name, first->second));
}

}  // namespace bake
