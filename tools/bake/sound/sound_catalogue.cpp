/*
 * Turns the parsed sound files into a flat list of clip plans and the rows of each sound table. It
 * goes over all files three times: names first, then entries, then borrowed rows. A recipe can
 * therefore build on a sound from any file, and a file can borrow a key that is defined in a later
 * one. Each entry yields one clip per variant but at most one row, which lists all its clips.
 */
#include "bake/sound/sound_catalogue.h"

#include "bake/frame/job.h"
#include "bake/sound/loudness.h"

namespace bake::sound {

/// A heading in a sound file, and what it means for the lines below it.
struct Section {
    std::string_view name;
    std::string_view rowType;  // empty for clips that no table lists
    float loudness;
    bool loops = false;
    bool isSpoken = false;
};

namespace {

// Clips and rows follow this order within a file, not the order of headings in the YAML.
constexpr Section SECTIONS[] = {
    {"music", "Bgm", MUSIC_LOUDNESS, true}, {"narration", "Narration", SPEECH_LOUDNESS, false, true},
    {"effects", "Effect", EFFECT_LOUDNESS}, {"ambience", "Effect", AMBIENCE_LOUDNESS, true},
    {"ui", "UI", EFFECT_LOUDNESS},          {"clips", "", EFFECT_LOUDNESS},
};

/// An entry is its source alone, or a map of the source and its settings.
const Yaml& Setting(const Yaml& entry, std::string_view name) {
    // Static, because the function returns a reference; an entry that is a bare source has no
    // settings.
    static const Yaml missing;
    return entry.IsMap() ? entry[name] : missing;
}

const Yaml& SourceOf(const Yaml& entry) {
    if (!entry.IsMap()) return entry;
    // The first name present wins, so `like` goes before `say`, and `say` before `tune`.
    for (std::string_view name : {"like", "say", "tune"}) {
        if (entry[name]) return entry[name];
    }
    entry.Fail("a sound needs \"like\", \"say\" or \"tune\"");
}

std::vector<Yaml> OneOrMany(const Yaml& value) { return value.IsList() ? value.Items() : std::vector{value}; }

/// The entry as a line that another recipe can stand on.
std::string RecipeLine(const Yaml& entry) {
    // An entry with several variants is represented by its first. Pitch and speed come along, in
    // brackets with the source so that they apply to it as a whole; level and length do not.
    return fmt::format("({}) pitch={} speed={}", OneOrMany(SourceOf(entry)).at(0).String(),
                       Setting(entry, "pitch").Number(0), Setting(entry, "speed").Number(1));
}

ChartRules ReadChart(const Yaml& chart) {
    ChartRules rules;
    // A bare value is the title, and the other rules keep their defaults.
    if (!chart.IsMap()) return {.title = chart.String()};
    chart.AllowKeys({"name", "voice", "from", "gap", "long", "item"});
    rules.title = chart.Require("name").String();
    rules.voice = chart["voice"].Int(rules.voice);
    rules.from = chart["from"].Number(rules.from);
    rules.gap = chart["gap"].Number(rules.gap);
    rules.longNote = chart["long"].Number(rules.longNote);
    rules.itemSeconds = chart["item"].Number(rules.itemSeconds);
    // `ItemCount` divides by this time.
    if (rules.itemSeconds <= 0) chart.Fail("\"item\" must be above 0");
    return rules;
}

void ReadTuneSettings(const Yaml& entry, ClipPlan& clip) {
    const Yaml &bars = Setting(entry, "bars"), &chart = Setting(entry, "chart");
    // Relies on `clip.tune` being set already, so `PlanClip` calls this last.
    if ((bars || chart) && !clip.tune) entry.Fail("only a tune has bars and a chart");
    if (bars) {
        if (bars.Items().size() != 2) bars.Fail("expected [first, last]");
        clip.bars = {bars.Items()[0].Int(), bars.Items()[1].Int()};
    }
    if (chart) clip.chart = ReadChart(chart);
}

SoundCatalogue::Json MakeRow(const Section& section, const Yaml& entry, const std::vector<std::string>& clipNames) {
    // The two stems strip both endings: `town.sound.yaml` becomes `town`.
    const std::filesystem::path file = entry.Where().file;
    const bool isRange = clipNames.size() > 1;
    return {
        {"category1", file.stem().stem().string()},
        {"category2", section.name},
        {"type", section.rowType},
        {"localize", Setting(entry, "localize").Bool(false)},
        {"fileName", isRange ? fmt::format("{}~{:02}", clipNames.front(), clipNames.size()) : clipNames.front()},
        {"ext", "ogg"},
        {"delay", Setting(entry, "delay").Number(0)},
        {"loop", Setting(entry, "loop").Bool(section.loops)},
        {"interval", Setting(entry, "interval").Number(0)},
        {"volume", Setting(entry, "volume").Number(1)},
        {"overlap", Setting(entry, "overlap").Int(-1)},
        {"key", entry.Key()},
        {"clips", clipNames},
    };
}

}  // namespace

// The order of the loops matters: `ReadSections` looks up recipes by name, and `ReadBorrowed`
// looks up finished rows.
SoundCatalogue::SoundCatalogue(const Sources& sources) : _sources(sources) {
    std::vector<File> files;
    for (const Source* source : sources.OfKind(Kind::Sound)) files.push_back({source, Yaml::Parse(*source)});
    for (const File& file : files) CollectNames(file);
    for (const File& file : files) ReadSections(file);
    for (const File& file : files) ReadBorrowed(file);
}

void SoundCatalogue::CollectNames(const File& file) {
    file.yaml.AllowKeys({"table", "music", "narration", "effects", "ambience", "ui", "clips", "recipes", "borrow"});
    for (const Yaml& recipe : file.yaml["recipes"].Members()) {
        // The prefix keeps the two kinds of name apart, so a recipe and a sound may share one.
        DefineOnce(_places, "recipe " + recipe.Key(), recipe.Where().ToString());
        _recipes[recipe.Key()] = recipe;
    }
    for (const Section& section : SECTIONS) {
        for (const Yaml& entry : file.yaml[section.name].Members()) {
            DefineOnce(_places, "sound " + entry.Key(), entry.Where().ToString());
            // Narration is left out, as its lines are sentences and not recipes to build on.
            if (!section.isSpoken) _effects[entry.Key()] = entry;
        }
    }
}

void SoundCatalogue::ReadSections(const File& file) {
    for (const Section& section : SECTIONS) {
        for (const Yaml& entry : file.yaml[section.name].Members()) ReadEntry(file, section, entry);
    }
}

void SoundCatalogue::ReadBorrowed(const File& file) {
    for (const Yaml& key : file.yaml["borrow"].Items()) {
        const auto row = _rows.find(key.String());
        if (row == _rows.end()) key.Fail(fmt::format("no sound file has the key \"{}\"", key.String()));
        // Adds the same row to this file's tables; no further clip is planned, as the row already
        // names its clips.
        AddToTables(file, row->second);
    }
}

void SoundCatalogue::ReadEntry(const File& file, const Section& section, const Yaml& entry) {
    if (entry.IsMap()) {
        entry.AllowKeys({"like", "say", "tune", "pitch", "speed", "level", "length", "bars", "chart", "delay", "loop",
                         "interval", "volume", "overlap", "localize"});
    }
    const std::vector<Yaml> variants = OneOrMany(SourceOf(entry));
    if (variants.empty()) entry.Fail("the list of variants is empty");

    std::vector<std::string> names;
    for (const Yaml& variant : variants) {
        // A single variant keeps the plain key; several are numbered from 01, so `step` becomes
        // `step_01`, `step_02` and so on.
        names.push_back(variants.size() == 1 ? entry.Key() : fmt::format("{}_{:02}", entry.Key(), names.size() + 1));
        clips.push_back(PlanClip(file, section, entry, variant));
        clips.back().name = names.back();
    }
    // An entry under `clips` is still baked but gets no row, and so it cannot be borrowed either.
    if (!section.rowType.empty()) AddToTables(file, _rows[entry.Key()] = MakeRow(section, entry, names));
}

ClipPlan SoundCatalogue::PlanClip(const File& file, const Section& section, const Yaml& entry, const Yaml& line) const {
    // `say` makes an entry speech under any heading. Under `narration` a bare line is speech too,
    // unless the entry uses `like`.
    const bool isSpoken = Setting(entry, "say") || (section.isSpoken && !Setting(entry, "like"));
    ClipPlan clip{.where = line.Where()};
    clip.semitones = Setting(entry, "pitch").Number(0);
    clip.speed = Setting(entry, "speed").Number(1);
    // `level` shifts the heading's loudness instead of replacing it.
    clip.loudness = (isSpoken ? SPEECH_LOUDNESS : section.loudness) + Setting(entry, "level").Number(0);
    // A loop with a pause between rounds does not need its ends to meet.
    clip.seamless = Setting(entry, "loop").Bool(section.loops) && Setting(entry, "interval").Number(0) <= 0;
    clip.length = Setting(entry, "length").Number(0);
    if (clip.speed <= 0) entry.Fail("speed must be above 0");

    const std::string& text = line.String();
    if (isSpoken) {
        clip.sentence = text;
    } else if (text.ends_with(".abc")) {
        // The tune's path is relative to the sound file; normalising folds `..` as text, so
        // `a/b/../x.abc` is looked up as `a/x.abc`.
        clip.tune = _sources.Find((file.source->path.parent_path() / text).lexically_normal());
        if (!clip.tune) line.Fail(fmt::format("there is no tune \"{}\" beside this file", text));
    } else {
        try {
            clip.recipe = ParseRecipe(text, [this](const std::string& name) { return FindRecipe(name); });
        } catch (const std::exception& error) {
            // The parser knows nothing of files, so its message is reported again at the line that
            // holds the recipe.
            line.Fail(error.what());
        }
    }
    ReadTuneSettings(entry, clip);
    return clip;
}

// Recipes go before sounds, so a recipe hides a sound of the same name.
std::optional<std::string> SoundCatalogue::FindRecipe(const std::string& name) const {
    for (const auto* entries : {&_recipes, &_effects}) {
        if (const auto found = entries->find(name); found != entries->end()) return RecipeLine(found->second);
    }
    return std::nullopt;
}

void SoundCatalogue::AddToTables(const File& file, const Json& row) {
    // `table` is asked for only when there is a row to add, so a file with nothing but clips and
    // recipes can do without. With several tables, each gets a copy of the row.
    for (const Yaml& table : OneOrMany(file.yaml.Require("table"))) tables[table.String()].push_back(row);
}

}  // namespace bake::sound
