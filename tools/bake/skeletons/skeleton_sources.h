#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "bake/frame/job.h"
#include "bake/frame/yaml.h"

namespace bake {

/// One YAML document that describes a skeleton or adds to one.
struct SkeletonDocument {
    const Source* source;
    Yaml yaml;
};

/// All that makes one skeleton. Each generation is a skeleton's own document and then the additions to it; the
/// skeleton that it extends comes in the generation before.
struct Lineage {
    std::string name;
    std::vector<std::vector<const SkeletonDocument*>> generations;

    /// The last value that any document gives the key; a missing value if none does.
    const Yaml& Setting(std::string_view key) const;
    /// The members of a section of all documents. A later generation's member takes the place of its namesake.
    std::vector<const Yaml*> Section(std::string_view key) const;
};

/// Every *.skeleton.yaml and *.anim.yaml, read and linked to each other.
class SkeletonSources {
public:
    explicit SkeletonSources(const std::vector<const Source*>& files);

    /// The skeletons that are not abstract.
    std::vector<Lineage> Skeletons() const;
    const std::map<std::string, const Yaml*>& Motions() const { return _motions; }

private:
    void AddSkeleton(const SkeletonDocument& document);
    void AddAddition(const SkeletonDocument& document);
    Lineage Trace(const std::string& name) const;

    std::deque<SkeletonDocument> _documents;
    std::map<std::string, std::vector<const SkeletonDocument*>> _generations;
    std::map<std::string, const Yaml*> _motions;
};

/// The items of a list, or the value itself as the only item.
std::vector<const Yaml*> OneOrMany(const Yaml& value);

/// The words of a text, or of a list of texts.
std::vector<std::string> Words(const Yaml& value);
std::vector<std::string> Words(const std::string& text);

}  // namespace bake
