/*
 * Holds a table's rows in an ordered list of shared pointers and finds them through a key index
 * that is built on demand. Adding or clearing rows empties the index, and the next lookup rebuilds
 * it from the list. The rebuild also fetches the clips of localised rows, so the language pack has
 * to be set before the first lookup for them to have any. The pack's finder is kept once per run
 * and serves every table.
 */
#include "services/sound/sound_source_data.h"

#include "engine/resources/resources.h"

namespace Zelva {
namespace {

struct LanguagePackClips {
    Owner owner;
    std::function<AudioClip(const std::string&)> find;
};

// Names that the pack lacks are skipped, so "mew_01~05" without "mew_03" gives four clips. With no
// live owner the result is empty, and the finder is not called.
std::vector<AudioClip> LocalizedClips(std::string_view fileName) {
    const auto& pack = PerRun<LanguagePackClips>();
    std::vector<AudioClip> clips;
    if (!pack.owner) return clips;
    for (const std::string& name : ClipNamesOf(fileName)) {
        if (AudioClip clip = pack.find(name)) clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace

SoundSourceData SoundSourceData::Load(const std::vector<std::string>& tables) {
    SoundSourceData data;
    for (const std::string& table : tables) {
        if (auto rows = Resources::Data<std::vector<SoundSource>>("sounds/" + table)) {
            for (SoundSource& row : *rows) data.Add(std::move(row));
        }
    }
    return data;
}

void SoundSourceData::SetLanguagePack(Owner owner, std::function<AudioClip(const std::string&)> findClip) {
    PerRun<LanguagePackClips>() = {owner, std::move(findClip)};
}

// Running this again is how localised clips are refreshed after a change of pack, because the
// lists are replaced, not extended. The rows are shared, so copies of the table see the new clips
// as well.
void SoundSourceData::Init() {
    _soundDict.clear();
    for (const Row& row : soundSourceList) {
        const bool isFirstOfKey = _soundDict.emplace(row->key, row).second;
        // A later row with the same key cannot be reached through the index, so no clips are
        // fetched for it.
        if (isFirstOfKey && row->localize) row->clips = LocalizedClips(row->fileName);
    }
}

const SoundSourceData::Index& SoundSourceData::GetSoundSourcesDic() {
    // An empty index doubles as the mark of a stale one.
    if (_soundDict.empty()) Init();
    return _soundDict;
}

SoundSourceData::Row SoundSourceData::GetSoundSourceByKey(std::string_view key) {
    const Index& index = GetSoundSourcesDic();
    const auto found = index.find(key);
    return found == index.end() ? nullptr : found->second;
}

SoundSheet SoundSourceData::ToSoundSheet() const {
    SoundSheet sheet;
    for (const Row& row : soundSourceList) {
        // The values are matched by position, so their order must follow the members of
        // SoundSheetRow. Clips, idx and the preview state are not exported.
        sheet.datas.push_back({row->category1, row->category2, ToString(row->type), row->localize, row->fileName,
                               row->ext, row->delay, row->loop, row->interval, row->volume, row->overlap, row->key});
    }
    return sheet;
}

void SoundSourceData::Add(SoundSource soundSource) {
    soundSourceList.push_back(std::make_shared<SoundSource>(std::move(soundSource)));
    _soundDict.clear();
}

void SoundSourceData::Clear() {
    soundSourceList.clear();
    _soundDict.clear();
}

void SoundSourceData::PlayStateForEditor(Row source) {
    source->playing = true;
    // The row moves to the front of the list. Taking it by value keeps it alive while its entry is
    // erased.
    std::erase(soundSourceList, source);
    soundSourceList.insert(soundSourceList.begin(), source);
    Log::Info(
        "<color={0}>Play Sound.</color>  type:<b>{1}</b> : key:<b>{2}</b>  fileName:<b>{3}</b>  ext:<b>{4}</b>  "
        "delay:<b>{5}</b>  interval:<b>{6}</b> localize:<b>{7}</b>  loop:<b>{8}</b>  clipCount:<b>{9}</b>",
        source->HasClip() ? "green" : "red", ToString(source->type), source->key, source->fileName, source->ext,
        source->delay, source->interval, source->localize, source->loop, source->clips.size());
}

void SoundSourceData::ResetPlayStateForEditor() {
    for (const Row& row : soundSourceList) row->playing = false;
}

void ReadField(const FieldValue& value, SoundSourceData& field) {
    std::vector<std::string> tables;
    ReadField(value, tables);
    // The field is replaced as a whole; rows it held before are not kept.
    field = SoundSourceData::Load(tables);
}

SoundSourceData::Row Util::GetSoundSourceNull(SoundSourceData& soundSourceData, std::string_view key) {
    return soundSourceData.GetSoundSourceByKey(key);
}

SoundSourceData::Row Util::GetSoundSourceNull(std::span<SoundSourceData> soundSourceDatas, std::string_view key) {
    std::vector<SoundSourceData::Row> rows;
    for (SoundSourceData& table : soundSourceDatas) {
        // A table contributes at most one row, so a key repeated inside one table is no duplicate
        // here, while the same key in two tables is.
        if (auto row = table.GetSoundSourceByKey(key)) rows.push_back(std::move(row));
    }
    if (rows.size() == 1) return rows.front();
    if (rows.empty()) {
        Log::Error("{} :: not exist key", key);
    } else {
        Log::Error("duplicated key (SoundSourceDataCount :: {0} key count :: {1})", soundSourceDatas.size(),
                   rows.size());
    }
    return nullptr;
}

}  // namespace Zelva
