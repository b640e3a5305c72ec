#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "bake/frame/cache.h"
#include "bake/frame/sources.h"

namespace bake {

/// What a job read and made when it last ran. The next bake tells from it whether the job must run again.
struct JobRecord {
    std::string key;
    std::map<std::string, std::string> reads;    // source path to hash, empty if there was no such file
    std::map<std::string, std::string> outputs;  // baked path to where it was defined
    std::map<std::string, std::string> names;    // claimed name to where it was defined
};

/// A running job's way to the sources, the baked folder and the cache. Jobs run in parallel.
class Job {
public:
    Job(const Sources& sources, const Cache& cache, std::filesystem::path output, std::string stageKey, Location where);

    /// A further source, by its path below assets/, or null. The job runs again when that file changes or appears.
    const Source* Read(const std::filesystem::path& path);

    /// Writes a baked file, such as "sounds/pop.ogg". No two jobs may write one path.
    void Write(const std::string& path, std::string_view bytes) { Write(path, bytes, _where); }
    void Write(const std::string& path, std::string_view bytes, const Location& definedAt);

    /// Reserves a name that is no file, such as "picture kit/coin". A second claim to it stops the bake.
    void Claim(const std::string& name, const Location& definedAt);

    /// A slow result from the shared cache, made if it is not there. The stage's name and version are added to the key.
    std::string Cached(std::string_view key, const std::function<std::string()>& make) const;

    const JobRecord& Record() const { return _record; }

private:
    const Sources& _sources;
    const Cache& _cache;
    std::filesystem::path _output;
    std::string _stageKey;
    Location _where;
    JobRecord _record;
};

/// Notes where a name is defined, and throws if it has been defined before.
void DefineOnce(std::map<std::string, std::string>& places, const std::string& name, const std::string& where);

}  // namespace bake
