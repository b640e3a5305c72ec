/*
 * Serves preferences from memory and saves the changed ones together. The functions share one
 * Cache, which loads the store on first use; setters change the map and note the key, and a frame
 * hook passes the noted keys to PrefStore. After a failed write they stay noted, and the hook
 * counts down some frames before it tries again.
 */
#include "engine/prefs/prefs.h"

#include "engine/core/application.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/prefs/pref_store.h"
#include "engine/time/clock.h"

namespace engine::Prefs {
namespace {

constexpr int FRAMES_BETWEEN_RETRIES = 5 * Time::FRAMES_PER_SECOND;

/// The values as the game sees them, and which of them the disk does not have yet.
class Cache {
public:
    // Saves what is left at the end; Commit catches the store's exceptions, so none leaves the
    // destructor.
    ~Cache() { Commit(); }

    const PrefMap& Values() {
        if (!_isOpen) Open();
        return _values;
    }

    void Set(const std::string& key, PrefValue value) {
        // Setting an equal value notes nothing and so costs no write.
        if (const auto found = Values().find(key); found != _values.end() && found->second == value) return;
        _values[key] = std::move(value);
        _changed.insert(key);
    }

    void Delete(const std::string& key) {
        if (!Values().contains(key)) return;
        // Noted before the erase, because DeleteAll passes a reference to the key inside the map,
        // which the erase destroys.
        _changed.insert(key);
        _values.erase(key);
    }

    void RetrySoon() { _framesUntilRetry = 0; }

    void EndFrame() {
        if (_framesUntilRetry > 0) {
            --_framesUntilRetry;
        } else {
            Commit();
        }
    }

    bool Commit() {
        if (_changed.empty()) return true;
        try {
            // Without a data folder there is no store; the values then live in memory only, and
            // this still counts as success.
            if (_store) _store->Write(_values, _changed);
        } catch (const std::exception& error) {
            // Logged once for a run of failures, not at each retry.
            if (!_isFailing) Log::Error("The game could not be saved ({}), and will keep trying.", error.what());
            _isFailing = true;
            _framesUntilRetry = FRAMES_BETWEEN_RETRIES;
            return false;
        }
        if (std::exchange(_isFailing, false)) Log::Info("The game is saved again.");
        _changed.clear();
        return true;
    }

private:
    void Open() {
        if (!Application::DataFolder().empty()) {
            _store = std::make_unique<PrefStore>(Application::DataFolder());
            _values = _store->Read();
            if (!_store->Recovery().empty()) Log::Warning("{}", _store->Recovery());
        }
        // Set last, so if the store throws, the next access tries to open it again.
        _isOpen = true;
    }

    std::unique_ptr<PrefStore> _store;
    PrefMap _values;
    std::set<std::string> _changed;
    int _framesUntilRetry = 0;
    bool _isOpen = false;
    bool _isFailing = false;
};

const FrameHook hook{Phase::Commit, [] { PerRun<Cache>().EndFrame(); }};

template <class T>
const T* Find(const std::string& key) {
    const auto found = All().find(key);
    // Null both for a missing key and for a value of the other type.
    return found == All().end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

const PrefMap& All() { return PerRun<Cache>().Values(); }
bool HasKey(const std::string& key) { return All().contains(key); }

int GetInt(const std::string& key, int fallback) {
    const auto* value = Find<std::int64_t>(key);
    // A stored 3000000000 does not fit an int, so the fallback is returned instead of a wrapped
    // number.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
    const auto* value = Find<std::string>(key);
    return value ? *value : fallback;
}

void SetInt(const std::string& key, int value) { PerRun<Cache>().Set(key, value); }
void SetString(const std::string& key, const std::string& value) { PerRun<Cache>().Set(key, value); }
void DeleteKey(const std::string& key) { PerRun<Cache>().Delete(key); }

// Goes key by key so that each is noted and also deleted from the disk.
void DeleteAll() {
    while (!All().empty()) DeleteKey(All().begin()->first);
}

// Writes nothing itself, but ends any wait, so the next frame hook tries at once.
void Save() { PerRun<Cache>().RetrySoon(); }
void Open() { All(); }
bool Commit() { return PerRun<Cache>().Commit(); }

}  // namespace engine::Prefs
