#pragma once

#include "foundation/library.h"
#include "services/sound/sound_source_data.h"

namespace engine {
struct HttpRequest;
}

namespace Zelva {

/// Keeps a sound table in step with a sheet of an online spreadsheet, through a script published beside it.
/// A downloaded table lasts for the run.
class GoogleSheetManager : public Component {
public:
    /// The settings that hold the document's address and the script's.
    static constexpr const char* GOOGLE_SHEET_URL = "soundSheet.documentUrl";
    static constexpr const char* GOOGLE_SCRIPT_APP_URL = "soundSheet.scriptUrl";

    void Describe(Fields& fields) override;

    void Download();
    void Upload();
    /// Looks up the clips of every row again.
    void FindAudioFile();
    /// `onEnded` is told whether the answer was usable. After a network error it is not called.
    void DownloadSheetData(Callback<bool> onEnded);
    void UploadSheetData(Callback<bool> onEnded);

    std::string sheetName;
    std::string category1;
    std::string category2;
    SoundSourceData data;
    // Where the clips of each type are.
    std::string BGM_PATH_ROOT;
    std::string NARRATION_PATH_ROOT;
    std::string EFFECT_PATH_ROOT;
    std::string UI_PATH_ROOT;

private:
    std::string MakeURL() const;
    void Send(const HttpRequest& request, Callback<const std::string&> cbResult);
    bool ReadSheet(const std::string& json);
    std::vector<AudioClip> GetClipsByName(ESoundType type, const std::string& fileName) const;
};

}  // namespace Zelva
