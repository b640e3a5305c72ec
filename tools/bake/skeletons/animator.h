#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/skeletons/phrase.h"
#include "bake/skeletons/skeleton_sources.h"
#include "engine/skeleton/skeleton_data.h"

namespace bake {

/// Turns the written animations of one skeleton into sampled ones.
class Animator {
public:
    /// `rig` has its parts and attachments.
    Animator(const engine::SkeletonData& rig, const Lineage& lineage,
             const std::map<std::string, const Yaml*>& motions);

    engine::Animation Bake(const Yaml& animation);

private:
    using Channel = engine::Animation::Channel;
    using SwitchKind = engine::Animation::Switch::Kind;

    /// What lines do over a span of time from 0 to 1, before they are summed and sampled.
    struct Clip {
        /// How far a channel is from rest.
        struct Offset {
            int part;
            Channel channel;
            Shape shape;
        };
        /// Gives nothing where it leaves the choice to the lines before it.
        struct Choice {
            int part;
            SwitchKind kind;
            std::function<std::optional<int>(double)> choose;
        };

        std::vector<Offset> offsets;
        std::vector<Choice> choices;
        std::vector<std::pair<double, std::string>> events;
    };

    /// A part that a line names.
    struct Target {
        int part;
        bool mirrored;
    };

    double Duration(const Yaml& animation, size_t depth = 0) const;
    const Yaml& Reusable(const std::string& name, const Yaml& line) const;
    std::vector<Target> Targets(const std::string& names, const Yaml& line, size_t depth = 0) const;
    bool NamesPose(const std::string& key) const;
    double Rest(int part, Channel channel) const;

    Clip Compile(const Yaml& lines, double seconds);
    void AddUse(Clip& clip, const Phrase& phrase, const Yaml& line, double seconds);
    void AddWeightedPose(Clip& clip, const Yaml& line, double seconds);
    static void Lay(Clip& clip, const Clip& laid, const Timing& timing, const Shape& weight, const Shape& shown);
    void AddLine(Clip& clip, const Yaml& line, double seconds) const;
    void AddTerm(Clip& clip, Target target, const std::string& channel, const Phrase& phrase) const;
    void AddNumbers(Clip& clip, Target target, const std::string& channel, const Phrase& phrase) const;
    void AddMotion(Clip& clip, Target target, const Phrase& phrase) const;
    void AddColors(Clip& clip, int part, const Phrase& phrase) const;
    void AddChoices(Clip& clip, int part, const std::string& channel, const Phrase& phrase) const;
    int ChoiceOf(int part, const std::string& channel, const std::string& word, const Phrase& phrase) const;

    std::vector<engine::Animation::Curve> SampleCurves(const Clip& clip, int steps) const;
    static std::vector<engine::Animation::Switch> SampleSwitches(const Clip& clip, int steps, double seconds);

    const engine::SkeletonData& _rig;
    const std::map<std::string, const Yaml*>& _motions;
    std::map<std::string, const Yaml*> _groups;
    std::map<std::string, const Yaml*> _reusables;  // poses and animations
    std::vector<const Yaml*> _compiling;
};

}  // namespace bake
