#pragma once

#include <span>

#include "services/sound/sound_sheet.h"
#include "services/sound/sound_source.h"

namespace Zelva {

/// A scene's sound table. As a field it is a list of baked tables, joined in order: `soundData: [common, cats]`.
/// Copies of a table share its rows.
class SoundSourceData {
public:
    using Row = std::shared_ptr<SoundSource>;
    using Index = std::map<std::string, Row, std::less<>>;

    /// A missing table is logged as an error.
    static SoundSourceData Load(const std::vector<std::string>& tables);
    /// For the localisation manager: says where localised rows find a clip by its name, for the rest of the run.
    static void SetLanguagePack(Owner owner, std::function<AudioClip(const std::string& name)> findClip);

    /// False for a table without rows, which is what a field that was left out holds.
    explicit operator bool() const { return !soundSourceList.empty(); }

    /// Indexes the keys, of which the first row counts, and fetches the clips of localised rows.
    void Init();
    const Index& GetSoundSourcesDic();
    /// Null when the table lacks the key.
    Row GetSoundSourceByKey(std::string_view key);

    SoundSheet ToSoundSheet() const;
    void Add(SoundSource soundSource);
    void Clear();
    /// Baked tables are read-only, so this stores nothing.
    void Save() {}

    void PlayStateForEditor(Row source);
    void ResetPlayStateForEditor();

    std::vector<Row> soundSourceList;

private:
    Index _soundDict;
};

void ReadField(const FieldValue& value, SoundSourceData& field);

namespace Util {

SoundSourceData::Row GetSoundSourceNull(SoundSourceData& soundSourceData, std::string_view key);
/// The row when exactly one of the tables has the key; otherwise null, and a logged error.
SoundSourceData::Row GetSoundSourceNull(std::span<SoundSourceData> soundSourceDatas, std::string_view key);

template <class T>
T SelectRandom(const std::vector<T>& list) {
    return Random::Pick(list);
}

}  // namespace Util
}  // namespace Zelva
