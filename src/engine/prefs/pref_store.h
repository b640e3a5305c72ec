#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/prefs/prefs.h"

struct sqlite3;

namespace engine {

/// The file behind the preferences: `prefs.db` in a data folder, which it locks against a second copy of the game.
/// A damaged file is moved aside and replaced by the copy taken at the last good start.
class PrefStore {
public:
    /// Throws a sentence for the player if the folder is unwritable or in use.
    explicit PrefStore(const std::filesystem::path& folder);
    ~PrefStore();

    PrefMap Read() const;
    /// Stores the `changed` keys of `values`, and deletes those it lacks: all of them or, with an exception, none.
    void Write(const PrefMap& values, const std::set<std::string>& changed);

    /// What was done about a damaged file; empty after a good start.
    const std::string& Recovery() const { return _recovery; }

private:
    class FolderLock;
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    void Connect(bool shared);
    void Open();
    void Recover();
    void KeepGoodCopy();

    std::filesystem::path _file;
    std::filesystem::path _goodCopy;
    std::unique_ptr<FolderLock> _lock;
    std::unique_ptr<sqlite3, Closer> _database;
    std::string _recovery;
};

}  // namespace engine
