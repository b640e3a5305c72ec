/*
 * Splits YAML files into documents, sorts them into skeletons and additions, and links them by
 * name into lineages. Documents live in one deque, and the other containers hold pointers into it,
 * so a lineage is usable only while its SkeletonSources lives. The constructor files the skeletons
 * first and then the additions; after that nothing changes. Skeletons() then follows "extends"
 * upwards to build lineages that run from the oldest ancestor to the skeleton itself, and Setting
 * and Section read them in that order so that later generations win.
 */
#include "bake/skeletons/skeleton_sources.h"

#include <sstream>

namespace bake {
namespace {

/// Each document is padded with the lines before it, so that errors name the file's own lines.
std::vector<Yaml> ParseDocuments(const Source& source) {
    // The first piece takes what stands before the first separator. In a file that opens with
    // "---" it stays empty and is dropped below.
    std::vector<Source> pieces{{.path = source.path}};
    std::istringstream lines(source.text);
    size_t count = 0;
    for (std::string line; std::getline(lines, line);) {
        ++count;
        if (line.starts_with("---")) {
            pieces.push_back({.path = source.path, .text = std::string(count, '\n')});
        } else {
            pieces.back().text += line + '\n';
        }
    }
    std::vector<Yaml> documents;
    for (const Source& piece : pieces) {
        Yaml document = Yaml::Parse(piece);
        if (!document.Members().empty()) documents.push_back(std::move(document));
    }
    return documents;
}

[[noreturn]] void FailTwice(const Yaml& second, const std::string& name, const Yaml& first) {
    second.Fail(fmt::format("\"{}\" is already defined at {}", name, first.Where().ToString()));
}

}  // namespace

// Only the front document of each generation is read here, which is the skeleton's own, so a
// setting in an addition has no effect on the result. Going from oldest to youngest, each value
// found replaces the one before.
const Yaml& Lineage::Setting(std::string_view key) const {
    const Yaml* found = &generations.front().front()->yaml[key];
    for (const auto& generation : generations) {
        if (const Yaml& value = generation.front()->yaml[key]) found = &value;
    }
    return *found;
}

std::vector<const Yaml*> Lineage::Section(std::string_view key) const {
    std::vector<const Yaml*> members;
    for (const auto& generation : generations) {
        // Starts afresh for each generation: a repeated key is an error within a skeleton and its
        // additions, but an override across generations.
        std::map<std::string, const Yaml*> own;
        for (const SkeletonDocument* document : generation) {
            for (const Yaml& member : document->yaml[key].Members()) {
                const auto [first, isNew] = own.emplace(member.Key(), &member);
                if (!isNew) FailTwice(member, member.Key(), *first->second);
                // An override keeps the place of the member it replaces. If the parent has walk
                // and run and the child has its own walk, the result is the child's walk and then
                // the parent's run.
                const auto inherited = std::ranges::find(members, member.Key(), &Yaml::Key);
                if (inherited == members.end()) {
                    members.push_back(&member);
                } else {
                    *inherited = &member;
                }
            }
        }
    }
    return members;
}

SkeletonSources::SkeletonSources(const std::vector<const Source*>& files) {
    for (const Source* file : files) {
        // A deque keeps its elements in place as it grows; a vector could move them and break the
        // pointers taken later.
        for (Yaml& yaml : ParseDocuments(*file)) _documents.push_back({file, std::move(yaml)});
    }
    const auto isAddition = [](const SkeletonDocument& document) {
        return document.yaml["for"] || document.source->kind == Kind::Animation;
    };
    // Skeletons go first because an addition looks up its target by name, and because front() of a
    // generation has to be the skeleton's own document. The order of the files thus doesn't
    // matter.
    for (const SkeletonDocument& document : _documents) {
        if (!isAddition(document)) AddSkeleton(document);
    }
    for (const SkeletonDocument& document : _documents) {
        if (isAddition(document)) AddAddition(document);
    }
}

void SkeletonSources::AddSkeleton(const SkeletonDocument& document) {
    document.yaml.AllowKeys({"name", "extends", "abstract", "art", "prefix", "origin", "skins", "parts", "groups",
                             "blink", "ambient", "mix", "poses", "animations"});
    const Yaml& name = document.yaml.Require("name");
    auto& generation = _generations[name.String()];
    // The lookup creates an empty generation for a new name, so one that already holds a document
    // means that the name is taken.
    if (!generation.empty()) FailTwice(name, name.String(), generation.front()->yaml);
    generation.push_back(&document);
}

void SkeletonSources::AddAddition(const SkeletonDocument& document) {
    document.yaml.AllowKeys({"for", "art", "parts", "groups", "poses", "animations", "motions"});
    // Motions go into one table for all skeletons, whatever "for" says, so their names must be
    // unique across all files.
    for (const Yaml& motion : document.yaml["motions"].Members()) {
        const auto [first, isNew] = _motions.emplace(motion.Key(), &motion);
        if (!isNew) FailTwice(motion, motion.Key(), *first->second);
    }
    // A document with nothing but motions needs no target; any other must name one.
    if (document.yaml["motions"] && document.yaml.Members().size() == 1) return;

    for (const Yaml* target : OneOrMany(document.yaml.Require("for"))) {
        const auto generation = _generations.find(target->String());
        if (generation == _generations.end())
            target->Fail(fmt::format("there is no skeleton \"{}\"", target->String()));
        generation->second.push_back(&document);
    }
}

Lineage SkeletonSources::Trace(const std::string& name) const {
    Lineage lineage{name, {_generations.at(name)}};
    while (const Yaml& parent = lineage.generations.front().front()->yaml["extends"]) {
        const auto generation = _generations.find(parent.String());
        if (generation == _generations.end()) parent.Fail(fmt::format("there is no skeleton \"{}\"", parent.String()));
        // A chain without repeats is no longer than the number of skeletons. Two that extend each
        // other reach three generations and fail here instead of looping forever.
        if (lineage.generations.size() > _generations.size()) parent.Fail("a skeleton cannot extend itself");
        lineage.generations.insert(lineage.generations.begin(), generation->second);
    }
    return lineage;
}

std::vector<Lineage> SkeletonSources::Skeletons() const {
    std::vector<Lineage> skeletons;
    for (const auto& [name, generation] : _generations) {
        // "abstract" is read from the skeleton's own document and not through Setting, so the
        // children of an abstract skeleton are not abstract themselves.
        if (!generation.front()->yaml["abstract"].Bool(false)) skeletons.push_back(Trace(name));
    }
    return skeletons;
}

// A missing or null value gives an empty list. The pointers lead into the value, which must
// outlive them.
std::vector<const Yaml*> OneOrMany(const Yaml& value) {
    if (!value || value.IsNull()) return {};
    if (!value.IsList()) return {&value};
    std::vector<const Yaml*> items;
    for (const Yaml& item : value.Items()) items.push_back(&item);
    return items;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<std::string> Words(const Yaml& value) {
    std::string text;
    // The added space keeps the last word of one item apart from the first of the next.
    for (const Yaml* item : OneOrMany(value)) text += item->String() + ' ';
    return Words(text);
}

}  // namespace bake
