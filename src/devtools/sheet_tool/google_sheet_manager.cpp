/*
 * Fetches a sound table from a spreadsheet script and posts it back. Both directions build the
 * same address in MakeURL and go through Send, which logs the answer and passes its body to a
 * callback. A download then replaces the rows in data through ReadSheet, looking up the clips of
 * each row on the way. An upload sorts those rows and sends them as JSON.
 */
#include "devtools/sheet_tool/google_sheet_manager.h"

#include "engine/http/http.h"
#include "engine/settings/settings.h"
#include "services/sound/sound_sheet.h"

namespace Zelva {
namespace {

constexpr std::string_view BEFORE_DOCUMENT_ID = "/spreadsheets/d/";

// A cheap test of the outer characters only. "{oops}" passes and is left for the parser to refuse,
// while an empty answer, an HTML page or a body with a newline after the last brace fails.
bool ValidJson(std::string_view json) { return json.starts_with('{') && json.ends_with('}'); }

// Takes the id out of a document's address: "x/spreadsheets/d/abc/edit" loses everything up to
// "d/" and is then cut at the next slash, giving "abc". A bare "abc" has neither the prefix nor a
// slash and comes back unchanged.
std::string DocumentId(std::string_view address) {
    if (const size_t prefix = address.find(BEFORE_DOCUMENT_ID); prefix != address.npos)
        address.remove_prefix(prefix + BEFORE_DOCUMENT_ID.size());
    return std::string(address.substr(0, address.find('/')));
}

}  // namespace

REGISTER_COMPONENT(GoogleSheetManager);

void GoogleSheetManager::Describe(Fields& fields) {
    fields("sheetName", sheetName)("category1", category1)("category2", category2)("data", data);
    fields("BGM_PATH_ROOT", BGM_PATH_ROOT)("NARRATION_PATH_ROOT", NARRATION_PATH_ROOT);
    fields("EFFECT_PATH_ROOT", EFFECT_PATH_ROOT)("UI_PATH_ROOT", UI_PATH_ROOT);
}

void GoogleSheetManager::Download() {
    DownloadSheetData({this, [](bool result) { Log::Info("download result : {}", result ? "True" : "False"); }});
}

void GoogleSheetManager::Upload() {
    UploadSheetData({this, [](bool result) { Log::Info("upload result : {}", result ? "True" : "False"); }});
}

void GoogleSheetManager::FindAudioFile() {
    for (const auto& row : data.soundSourceList) row->clips = GetClipsByName(row->type, row->fileName);
}

void GoogleSheetManager::DownloadSheetData(Callback<bool> onEnded) {
    Log::Info("<color=blue>Downloading..</color> : {}", sheetName);
    // ReadSheet runs only if the body passes the first test, so a refused answer leaves the table
    // as it was and reports false.
    Send(HttpRequest::Get(MakeURL()),
         {this, [this, onEnded](const std::string& body) { onEnded(ValidJson(body) && ReadSheet(body)); }});
}

void GoogleSheetManager::UploadSheetData(Callback<bool> onEnded) {
    // Sorts the table itself, not a copy, so the rows go out in the order that ReadSheet numbered
    // them. Rows with equal idx keep their present order.
    std::ranges::stable_sort(data.soundSourceList, {}, &SoundSource::idx);
    Log::Info("<color=blue>Uploading..</color> : {}", sheetName);
    const std::string sheet = data.ToSoundSheet().ToJson();
    Log::Info("{}", sheet);
    Send(HttpRequest::Post(MakeURL(), "application/json", sheet),
         {this, [onEnded](const std::string& body) { onEnded(ValidJson(body)); }});
}

std::string GoogleSheetManager::MakeURL() const {
    // The names are encoded so that a character such as "&" can't end a parameter early: "a&b"
    // travels as "a%26b". The script's own address must stay as it is.
    return fmt::format("{}?sheetName={}&category1={}&category2={}&sheetId={}",
                       Settings::GetString(GOOGLE_SCRIPT_APP_URL), UrlEncode(sheetName), UrlEncode(category1),
                       UrlEncode(category2), UrlEncode(DocumentId(Settings::GetString(GOOGLE_SHEET_URL))));
}

void GoogleSheetManager::Send(const HttpRequest& request, Callback<const std::string&> cbResult) {
    // Only a network error ends here. Any other answer is handed on, so the callbacks have to
    // judge the body themselves.
    Http::Send(request, {this, [this, cbResult](const HttpResponse& answer) {
                             if (answer.IsNetworkError()) return Log::Error("{}", answer.error);
                             Log::Info("<color=green>Response</color> : {}\n{}", sheetName, answer.body);
                             cbResult(answer.body);
                         }});
}

// The whole answer is read before the table is touched.
bool GoogleSheetManager::ReadSheet(const std::string& json) {
    SoundSheet sheet;
    try {
        sheet = SoundSheet::FromJson(json);
    } catch (const std::exception& problem) {
        Log::Warning("The answer is not a sound sheet: {}", problem.what());
        return false;
    }

    // The new rows replace the old ones and are not merged with them. A sheet without a single
    // usable row therefore empties the table and still counts as a success.
    data.Clear();
    for (int idx = 0; const SoundSheetRow& row : sheet.datas) {
        const auto type = ParseEnum<ESoundType>(row.type);
        // Rows without a key or with an unknown type are passed over before idx is raised, so the
        // numbers stay without gaps: if the second of three rows is skipped, the others get 0 and
        // 1.
        if (row.key.empty() || !type) continue;
        data.Add({.category1 = row.category1,
                  .category2 = row.category2,
                  .type = *type,
                  .localize = row.localize,
                  .fileName = row.file_name,
                  .ext = row.ext,
                  .delay = row.delay,
                  .loop = row.loop,
                  .interval = row.interval,
                  .volume = row.volume,
                  .overlap = row.overlap,
                  .key = row.key,
                  .clips = GetClipsByName(*type, row.file_name),
                  .idx = idx++});
    }
    data.Save();
    return true;
}

std::vector<AudioClip> GoogleSheetManager::GetClipsByName(ESoundType type, const std::string& fileName) const {
    // The type's numeric value picks the folder, so this order has to match that of ESoundType. A
    // value beyond the four makes at() throw.
    std::string folder =
        std::array{BGM_PATH_ROOT, NARRATION_PATH_ROOT, EFFECT_PATH_ROOT, UI_PATH_ROOT}.at(static_cast<size_t>(type));
    // An empty root stays empty, as a lone "/" in front would change the name looked up.
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';

    std::vector<AudioClip> clips;
    for (const std::string& name : ClipNamesOf(fileName)) {
        // A name without a baked clip is left out quietly, so the result may be shorter than the
        // list of names, or empty.
        if (const AudioClip clip = AudioClip::Find(folder + name)) clips.push_back(clip);
    }
    return clips;
}

}  // namespace Zelva
