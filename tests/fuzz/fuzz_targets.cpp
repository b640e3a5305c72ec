/*
 * Feeds arbitrary text or bytes to the game's readers, one function for each kind of input, listed
 * by name in a table. A reader may refuse its input in its own way, but a result that breaks a
 * rule is reported by throwing std::logic_error. Run starts an engine first, since the readers
 * work inside one.
 */
#include "fuzz/fuzz_targets.h"

#include <unistd.h>

#include <fstream>

#include "data/game_data.h"
#include "data/loading/data_downloader.h"
#include "data/user_control.h"
#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "engine/render/outside_picture.h"
#include "engine/resources/resources.h"
#include "engine/settings/settings.h"
#include "engine/text/text_layout.h"
#include "foundation/xml/xml_manager.h"
#include "minigames/rhythm/rhythm_note_data.h"
#include "services/server/server_answers.h"
#include "services/sound/sound_sheet.h"
#include "services/sound/sound_source.h"

namespace {

using namespace Tuvani::Velvetpaw;

/// For readers whose way of refusing a text is to throw.
template <class Read>
void MayRefuse(Read read) {
    // Swallows std::runtime_error alone. The std::logic_error thrown for a broken rule is not one,
    // so it still gets out.
    try {
        read();
    } catch (const std::runtime_error&) {
    }
}

/// Each line is "key=value". After reading them, does what a house does with the records.
void FeedRecords(const std::string& input) {
    for (const auto piece : std::views::split(input, '\n')) {
        const std::string line(piece.begin(), piece.end());
        const size_t equals = line.find('=');
        if (equals == line.npos) continue;
        const std::string key = "velvetpaw_" + line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        // "gold=#12" stores the number 12 under velvetpaw_gold, and "gold=12" the text. After a #,
        // strtol stops at the first character that is no digit and gives 0 if there is none.
        value.starts_with('#') ? Prefs::SetInt(key, static_cast<int>(std::strtol(value.c_str() + 1, nullptr, 10)))
                               : Prefs::SetString(key, value);
    }
    const auto loader = Instantiate(Resources::Template("Prefabs/DataDownloader"))->GetComponent<DataDownloader>();
    loader->Run(loader->ILoad());
    UserControl::Init();

    UserData& user = UserControl::UserData();
    for (const CatData& cat : user.userCatData.CatList) {
        if (cat.type != CAT_TYPE::pompitto) GameData::Instance()->GetDBCatData(cat.type);
        DateTime::UtcNow().SecondsSince(cat.inittime);
    }
    user.AttendancyData.ADDItem();
    user.miniGameData.GameCompleted(0);
    user.protocalData.AddGold(1);
    // Whatever amount the records name, however large or negative, adding 1 must not leave it
    // below zero.
    if (user.protocalData.gold() < 0) throw std::logic_error("the wallet is negative");
    UserControl::Init();
}

void FeedAnswer(const std::string& input) {
    // The answers are dropped: what counts is that reading returns. With no MayRefuse around them,
    // anything thrown gets out.
    Server::ReadAnswer<Server::InitResponse>(input);
    Server::ReadAnswer<Server::MoreAppResponse>(input);
    Server::ReadAnswer<Server::ReviewResponse>(input);
}

/// The table is read, and its texts are laid out.
void FeedStrings(const std::string& input) {
    std::map<std::string, std::string> texts;
    MayRefuse([&] { XmlManager::ReadXmlToDicString(input, texts); });
    for (const auto& [key, text] : texts) TextLayout::Make(text, {.bestFit = true}, {{0, 0}, {400, 200}});
}

class SheetReader : public DSpreadSheetDownloader {
public:
    // Takes the row types in turn, storing the same text as the sheet named after the type before
    // reading it as a list of that type.
    template <class... Rows>
    void ReadAs(const std::string& text) {
        ((SetSheet(TypeName(typeid(Rows)), text), GetList<Rows>()), ...);
    }
};

void FeedSheet(const std::string& input) {
    SheetReader().ReadAs<DBCatData, DBToyData, DBFoodData, DBJumpGameData, DBMotionGameData>(input);
    MayRefuse([&] {
        for (const SoundSheetRow& row : SoundSheet::FromJson(input).datas) ClipNamesOf(row.file_name);
    });
}

void FeedChart(const std::string& input) {
    const auto chart = RhythmNoteData::Parse(input);
    // Parse refuses a text by returning nothing, which is a proper outcome and ends the run.
    if (!chart) return;
    for (const NoteData& note : chart->noteList) {
        if (note.ItemCount() < 0 || note.ItemCount() > NoteData::MOST_ITEMS)
            throw std::logic_error("a plate is too long");
    }
}

/// The file named by --settings.
void FeedSettings(const std::string& input) {
    // The process id keeps fuzzers that run side by side from writing over each other's file.
    const auto file = std::filesystem::temp_directory_path() / fmt::format("velvetpaw-fuzz-{}.json", getpid());
    // The unnamed stream closes at the end of the statement, so the whole input is on disk before
    // it is read.
    std::ofstream(file, std::ios::binary) << input;
    MayRefuse([&] {
        for (const auto& [key, value] : Settings::ReadFile(file)) Settings::Set(key, value);
    });
    std::filesystem::remove(file);
}

/// A photo in the data folder, or a picture that the web serves, from memory and from a file.
void FeedPicture(const std::string& input) {
    const auto file = std::filesystem::temp_directory_path() / fmt::format("velvetpaw-fuzz-{}.png", getpid());
    std::ofstream(file, std::ios::binary) << input;
    const TexturePtr pictures[] = {
        OutsidePicture::Decode({reinterpret_cast<const std::uint8_t*>(input.data()), input.size()}, "the input"),
        OutsidePicture::ReadFile(file)};
    // Removed before the check, which may throw and would leave the file behind.
    std::filesystem::remove(file);
    for (const TexturePtr& picture : pictures) {
        // No picture means that the input was refused; only one that was decoded must keep to the
        // limit.
        if (picture && std::max(picture->Width(), picture->Height()) > OutsidePicture::MOST_SIDE)
            throw std::logic_error("too large a picture was decoded");
    }
}

constexpr FuzzTarget TARGETS[] = {{"records", FeedRecords}, {"answer", FeedAnswer}, {"strings", FeedStrings},
                                  {"sheet", FeedSheet},     {"chart", FeedChart},   {"settings", FeedSettings},
                                  {"picture", FeedPicture}};

}  // namespace

std::span<const FuzzTarget> FuzzTarget::All() { return TARGETS; }

void FuzzTarget::Run(const std::string& input) const {
    using namespace std::chrono;
    // A new engine for each input, set to a fixed day, so that an input meets the same date
    // whenever it is run again.
    const Engine engine({.assetFolder = ExecutableFolder() / "../assets", .now = sys_days(2026y / March / 1)});
    feed(input);
}
