/*
 * Builds event names from a prefix and a content's name and records them through Send, which drops
 * them until the service is available. The start of a playtime stores one content and its time,
 * and the end reports the seconds since then.
 */
#include "services/analytics/firebase_manager.h"

#include "engine/core/trace.h"

namespace Zelva {
namespace {

std::int64_t UnixSeconds() { return std::chrono::system_clock::to_time_t(Time::UtcNow()); }

}  // namespace

REGISTER_COMPONENT(FirebaseManager);

void FirebaseManager::Init() {
    Stream::AfterFrames(this, 1, [this] { _available = true; });
}

void FirebaseManager::SessionStart(const std::string& contentName) { Send("session_start_" + contentName); }
void FirebaseManager::CoinUse(const std::string& contentName) { Send("coin_use_" + contentName); }
void FirebaseManager::GameEntry(const std::string& name) { Send("game_entry_" + name); }

void FirebaseManager::ContentsClick(const std::string& contentName) {
    // Each click is recorded in a total and under its own name: "camera" gives contents_click_all
    // and contents_click_camera.
    Send("contents_click_all");
    Send("contents_click_" + contentName);
}

void FirebaseManager::ContentsPlaytimeStart(const std::string& contentName) {
    if (!_available) return;
    Log::Debug("contents_playtime_{}", contentName);
    _contentName = contentName;
    _startTime = UnixSeconds();
}

void FirebaseManager::ContentsPlaytimeEnd() {
    if (!_available) return;
    const std::int64_t seconds = UnixSeconds() - _startTime;
    Log::Debug("    playTime = {0}", seconds);
    // Both placeholders take argument 0, so a start at 1000 and an end at 1042 give "play_time=42
    // value=42".
    const std::string parameters = fmt::format("play_time={0} value={0}", seconds);
    Send("contents_playtime_all", parameters);
    Send("contents_playtime_" + _contentName, parameters);
}

void FirebaseManager::Send(const std::string& event, const std::string& parameters) const {
    if (!_available) return;
    Log::Debug("{} {}", event, parameters);
    Trace::Add(Trace::Kind::Event, event);
}

}  // namespace Zelva
