/*
 * Writes and reads stored preferences; each write is followed by its own Prefs::Save, so several
 * writes save several times.
 */
#include "foundation/common/storage.h"

#include "engine/prefs/prefs.h"

namespace Zelva::DCommon {

void SaveToInt(const std::string& key, int value) {
    Prefs::SetInt(key, value);
    Prefs::Save();
}

int LoadToInt(const std::string& key) { return Prefs::GetInt(key); }

void SaveText(const std::string& key, const std::string& text) {
    Prefs::SetString(key, text);
    Prefs::Save();
}

}  // namespace Zelva::DCommon
