// Sound: a clip for each line of the *.sound.yaml files, the sound tables, and an index of the clips' lengths.

#include "bake/frame/stage.h"
#include "bake/sound/ogg_encoder.h"
#include "bake/sound/sound_catalogue.h"
#include "engine/audio/ogg_reader.h"

namespace bake::sound {
namespace {

using Json = SoundCatalogue::Json;

constexpr std::string_view CLIP_FOLDER = "sounds/";
constexpr std::string_view CLIP_SUFFIX = ".ogg";

void BakeClip(const ClipPlan& clip, Job& job) {
    try {
        // The sound is looked up by its sound key alone, while the chart below is made anew on
        // each run.
        const std::string ogg = job.Cached(clip.SoundKey(), [&] { return EncodeOgg(RenderClip(clip)); });
        job.Write(fmt::format("{}{}{}", CLIP_FOLDER, clip.name, CLIP_SUFFIX), ogg, clip.where);
        if (clip.chart) job.Write("text/" + clip.chart->title, MakeChart(ScoreOf(clip), *clip.chart), clip.where);
    } catch (const Error&) {
        // An `Error` passes unchanged and keeps the place it names; other exceptions get the
        // clip's place.
        throw;
    } catch (const std::exception& error) {
        throw Error(clip.where, error.what());
    }
}

std::string SettingsOf(const ClipPlan& clip) {
    // The chart's rules join the key, so that editing them changes the job's settings. A clip
    // without a chart contributes the defaults.
    const ChartRules chart = clip.chart.value_or(ChartRules{});
    return fmt::format("{}|{} {} {} {} {} {}", clip.SoundKey(), chart.title, chart.voice, chart.from, chart.gap,
                       chart.longNote, chart.itemSeconds);
}

void PlanSounds(Plan& plan) {
    const SoundCatalogue catalogue(plan.sources);
    for (const ClipPlan& clip : catalogue.clips) {
        // The job holds its own copy of the clip, because the catalogue is gone once this function
        // returns.
        plan.Add({.name = "clip " + clip.name, .settings = SettingsOf(clip), .run = std::bind_front(BakeClip, clip)});
    }
    for (const auto& [name, rows] : catalogue.tables) {
        const std::string path = fmt::format("data/sounds/{}.json", name);
        // The finished text serves both as the settings and as the content, so any change to a row
        // changes the job.
        const std::string table = Json{{"source", "sound table " + name}, {"value", rows}}.dump();
        plan.Add({.name = "table " + name, .settings = table, .run = [=](Job& job) { job.Write(path, table); }});
    }
}

void WriteIndex(const std::filesystem::path& output, const std::vector<std::string>& files, Job& job) {
    Json lengths = Json::object();
    for (const std::string& file : files) {
        const engine::OggReader reader(output / file);
        // Strips folder and suffix: `sounds/step_01.ogg` is listed as `step_01`. `PlanIndex`
        // passes only files that have both.
        const std::string name = file.substr(CLIP_FOLDER.size(), file.size() - CLIP_FOLDER.size() - CLIP_SUFFIX.size());
        // Lengths are in seconds: 48000 frames at 32000 per second give 1.5.
        lengths[name] = static_cast<double>(reader.FrameCount()) / reader.SampleRate();
    }
    job.Write(fmt::format("{}index.json", CLIP_FOLDER), lengths.dump());
}

void PlanIndex(Plan& plan) {
    std::vector<std::string> files;
    std::string keys;
    for (const auto& [id, record] : plan.done) {
        for (const auto& [file, where] : record.outputs) {
            if (!file.starts_with(CLIP_FOLDER) || !file.ends_with(CLIP_SUFFIX)) continue;
            files.push_back(file);
            // File names and keys together form the settings, so the index changes with any clip
            // that is added, removed or baked under another key.
            keys += file + record.key;
        }
    }
    if (files.empty()) return;
    plan.Add({.name = "lengths", .settings = keys, .run = std::bind_front(WriteIndex, plan.output, files)});
}

// Initialising this constant is what registers the stages. The index has a later round because it
// is planned from the outputs recorded in `plan.done`.
const bool registered = RegisterStage({.name = "sound", .version = 1, .plan = PlanSounds}) &&
                        RegisterStage({.name = "sound index", .version = 1, .round = 1, .plan = PlanIndex});

}  // namespace
}  // namespace bake::sound
