#pragma once

#include <cstdint>
#include <string>

#include "foundation/singleton/singleton.h"

namespace Zelva {

/// Named analytics events. They go to the log and the trace, and never leave the machine. Until the service is ready,
/// a frame after `Init`, they are dropped.
class FirebaseManager : public PersistentSingleton<FirebaseManager> {
public:
    void Init();

    void SessionStart(const std::string& contentName);
    void ContentsClick(const std::string& contentName);
    /// One content is timed at once: a second start replaces the first.
    void ContentsPlaytimeStart(const std::string& contentName);
    void ContentsPlaytimeEnd();
    void CoinUse(const std::string& contentName);
    void GameEntry(const std::string& name);

private:
    void Send(const std::string& event, const std::string& parameters = {}) const;

    bool _available = false;
    std::string _contentName;
    std::int64_t _startTime = 0;  ///< Unix seconds
};

}  // namespace Zelva
