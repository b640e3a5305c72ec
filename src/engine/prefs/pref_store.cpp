/*
 * Stores the preferences in one SQLite table and gets the game started even with a damaged file or
 * a full disk. The constructor locks the folder, opens and checks the database and then renews the
 * good copy. Statement turns result codes into SqlError, and the code in it chooses the path:
 * damage leads to Recover, lack of room to a second way of connecting, and the rest to a sentence
 * for the player. Read and Write then share the one connection.
 */
#include "engine/prefs/pref_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Holds a primary result code, which is what SQLite returns unless extended codes are switched on.
struct SqlError : std::runtime_error {
    SqlError(int code, const std::string& message) : std::runtime_error(message), code(code) {}

    /// SQLITE_ERROR is what a file without our table, or with other columns, gives.
    bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
    bool MeansNoRoom() const { return code == SQLITE_FULL || code == SQLITE_IOERR; }

    int code;
};

/// One prepared statement.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : _database(database) {
        // If this throws, the destructor does not run, but a failed prepare leaves the statement
        // null, so nothing leaks.
        Check(sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_statement); }

    // Fills the placeholders in the order of the calls. SQLite counts them from 1, hence the
    // increment before use, and SQLITE_TRANSIENT makes it copy the text, which may be a temporary.
    Statement& Bind(const PrefValue& value) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            Check(sqlite3_bind_text64(_statement, ++_bound, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8));
        } else {
            Check(sqlite3_bind_int64(_statement, ++_bound, std::get<std::int64_t>(value)));
        }
        return *this;
    }

    /// True while there is a row.
    bool Step() { return Check(sqlite3_step(_statement)) == SQLITE_ROW; }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        // The length is asked for after the text, since fetching the text may convert the value. A
        // NULL becomes an empty string.
        return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : std::string();
    }

    PrefValue Value(int column) const {
        if (sqlite3_column_type(_statement, column) != SQLITE_INTEGER) return Text(column);
        return static_cast<std::int64_t>(sqlite3_column_int64(_statement, column));
    }

private:
    int Check(int code) const {
        if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) {
            throw SqlError(code, sqlite3_errmsg(_database));
        }
        return code;
    }

    sqlite3* _database;
    sqlite3_stmt* _statement = nullptr;
    int _bound = 0;
};

void Execute(sqlite3* database, const char* sql) { Statement(database, sql).Step(); }

void CheckIntegrity(sqlite3* database) {
    Statement check(database, "PRAGMA integrity_check(1)");
    if (!check.Step() || check.Text(0) != "ok") throw SqlError(SQLITE_CORRUPT, "the integrity check failed");
    // A sound file may still lack the table or its columns. This then fails with SQLITE_ERROR,
    // which counts as damage.
    Execute(database, "SELECT key, value FROM prefs LIMIT 1");
}

fs::path WithSuffix(fs::path path, const char* suffix) { return path += suffix; }

/// Moves a database and its journal to a name that is still free, and returns that name.
fs::path MoveAside(const fs::path& file) {
    fs::path aside;
    // With damaged-1 already there, the second round settles on damaged-2.
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    // The journals go first, so that none is left beside a later database of the same name.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(WithSuffix(file, suffix))) fs::rename(WithSuffix(file, suffix), WithSuffix(aside, suffix));
    }
    return aside;
}

void FlushToDisk(const fs::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

std::runtime_error Unwritable(const fs::path& folder, std::string_view reason) {
    return std::runtime_error(fmt::format("The data folder {} cannot be written to ({}).", folder.string(), reason));
}

}  // namespace

/// The system drops this lock with the process, so a crash never leaves a stale one.
class PrefStore::FolderLock {
public:
    explicit FolderLock(const fs::path& folder) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error) throw Unwritable(folder, error.message());
        // A folder can be opened for reading without the right to write, so that right is asked
        // for separately. Either failure leaves the descriptor at -1 and its reason in errno.
        if (access(folder.c_str(), W_OK) == 0) _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (_descriptor < 0) throw Unwritable(folder, std::strerror(errno));
        // Does not wait for the lock. Only EWOULDBLOCK means that somebody holds it; after other
        // failures the game starts without one.
        if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            // The destructor does not run when the constructor throws.
            close(_descriptor);
            throw std::runtime_error(
                fmt::format("Another copy of the game is already using the data folder {}.", folder.string()));
        }
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { close(_descriptor); }

private:
    int _descriptor = -1;
};

void PrefStore::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

// The lock is taken before the database is touched, and outside the try block, so its messages
// reach the player unwrapped. The database, declared after the lock, is closed before the lock is
// released.
PrefStore::PrefStore(const fs::path& folder)
    : _file(folder / "prefs.db"),
      _goodCopy(folder / "prefs.last-good.db"),
      _lock(std::make_unique<FolderLock>(folder)) {
    try {
        try {
            Open();
            KeepGoodCopy();
        } catch (const SqlError& error) {
            // A full disk or a read-only file is no damage, so the saved game stays where it is.
            if (!error.MeansDamage()) throw;
            Recover();
        }
    } catch (const std::runtime_error& error) {
        throw Unwritable(folder, error.what());
    }
}

PrefStore::~PrefStore() = default;

void PrefStore::Connect(bool shared) {
    _database.reset();
    // A file that was cut to nothing is a valid empty database, and must not pass for a first start.
    const bool isFirstStart = !fs::exists(_file) || !fs::exists(_goodCopy);
    sqlite3* database = nullptr;
    const int code = sqlite3_open(_file.c_str(), &database);
    // SQLite usually hands out a connection even when opening fails, and it has to be closed, so
    // it is stored before the check.
    _database.reset(database);
    if (code != SQLITE_OK) throw SqlError(code, sqlite3_errstr(code));
    // SQLite quietly opens a file it may not write as read-only; without this, the first save
    // would be the one to fail.
    if (sqlite3_db_readonly(database, "main")) throw SqlError(SQLITE_READONLY, "prefs.db is read-only");

    // Closing must not fold the journal into a file that turns out to be damaged.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Has to precede the first access to the journal; only then does SQLite keep the index in its
    // own memory.
    if (!shared) Execute(database, "PRAGMA locking_mode = EXCLUSIVE");
    // With a write-ahead journal, a power cut can cost the last commits but does not corrupt the
    // file.
    Execute(database, "PRAGMA synchronous = NORMAL");
    // On later starts a missing table is not created, so that CheckIntegrity reports it as damage.
    if (isFirstStart) Execute(database, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    CheckIntegrity(database);
    Execute(database, "PRAGMA journal_mode = WAL");
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void PrefStore::Open() {
    try {
        Connect(true);
    } catch (const SqlError& error) {
        if (!error.MeansNoRoom()) throw;
        Connect(false);  // needs no index file, so the game still starts on a full disk
    }
}

void PrefStore::Recover() {
    // The connection must be closed before its files are renamed.
    _database.reset();
    const fs::path aside = MoveAside(_file);
    _recovery = fmt::format("The saved game was damaged and is now {}. ", aside.string());
    if (fs::exists(_goodCopy)) {
        // Copied, not moved, so the good copy is still there if the new file is damaged too.
        fs::copy_file(_goodCopy, _file);
        try {
            Open();
            _recovery += "The copy from the last good start takes its place.";
            return;
        } catch (const SqlError& error) {
            if (!error.MeansDamage()) throw;
            _database.reset();
            // This was only a duplicate of the bad copy, which is itself moved aside next.
            fs::remove(_file);
            MoveAside(_goodCopy);
        }
    }
    // Neither file exists now, so Connect treats this as a first start and creates the table.
    Open();
    _recovery += "There is no good copy, so the game starts afresh.";
}

void PrefStore::KeepGoodCopy() {
    const fs::path draft = WithSuffix(_goodCopy, ".new");
    std::error_code ignored;
    // VACUUM INTO refuses a file that already has content, such as a draft left by a crash.
    fs::remove(draft, ignored);
    try {
        Statement(_database.get(), "VACUUM INTO ?").Bind(draft.string()).Step();
        // Flushed before the rename, so that the good name does not come to stand for data that is
        // not yet on the disk.
        FlushToDisk(draft);
        fs::rename(draft, _goodCopy, ignored);
    } catch (const SqlError&) {
        fs::remove(draft, ignored);  // no room for a new copy: the older one stays
    }
}

PrefMap PrefStore::Read() const {
    PrefMap values;
    Statement rows(_database.get(), "SELECT key, value FROM prefs");
    while (rows.Step()) values[rows.Text(0)] = rows.Value(1);
    return values;
}

void PrefStore::Write(const PrefMap& values, const std::set<std::string>& changed) {
    sqlite3* database = _database.get();
    // Takes the write lock at once instead of at the first change.
    Execute(database, "BEGIN IMMEDIATE");
    try {
        for (const std::string& key : changed) {
            // A changed key that is missing from the values was deleted.
            if (const auto found = values.find(key); found != values.end()) {
                Statement(database, "REPLACE INTO prefs(key, value) VALUES(?, ?)").Bind(key).Bind(found->second).Step();
            } else {
                Statement(database, "DELETE FROM prefs WHERE key = ?").Bind(key).Step();
            }
        }
        Execute(database, "COMMIT");
    } catch (const SqlError&) {
        // Not through Execute, which could throw: SQLite may have rolled back by itself, and the
        // first error is the one to pass on.
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace engine
