/*
 * Bakes written animations into sampled curves and switches for the parts of a skeleton. Bake
 * settles the duration, has Compile flatten the lines into a Clip of functions over progress from
 * 0 to 1, and then samples these functions at every frame. Compile calls itself through AddUse and
 * AddWeightedPose for reused animations and poses, and Lay fits each result into the outer clip.
 * Offsets on one part and channel accumulate, while of several choices the last that applies wins,
 * so the order in which a clip is filled matters.
 */
#include "bake/skeletons/animator.h"

#include "engine/time/clock.h"

namespace bake {
namespace {

using engine::Animation;
using engine::SkeletonData;

constexpr int REST = Animation::Switch::REST;
/// Seconds over which one `use` window fades into the next.
constexpr double WINDOW_FADE = 0.16;
/// A weighted pose's pictures show from this weight on.
constexpr double SHOWN_FROM = 0.5;

/// What a channel's name stands for: the value that changes nothing, and the channels it drives with their signs.
struct NumberChannel {
    double neutral;
    std::vector<std::pair<Animation::Channel, double>> drives;
};

const std::map<std::string, NumberChannel> NUMBER_CHANNELS = {
    {"turn", {0, {{Animation::Turn, 1}}}},
    {"x", {0, {{Animation::X, 1 / engine::PIXELS_PER_UNIT}}}},
    {"y", {0, {{Animation::Y, 1 / engine::PIXELS_PER_UNIT}}}},
    {"sx", {1, {{Animation::ScaleX, 1}}}},
    {"sy", {1, {{Animation::ScaleY, 1}}}},
    {"scale", {1, {{Animation::ScaleX, 1}, {Animation::ScaleY, 1}}}},
    {"squash", {0, {{Animation::ScaleX, 1}, {Animation::ScaleY, -1}}}},
    {"alpha", {1, {{Animation::Alpha, 1}}}},
};

bool IsScale(Animation::Channel channel) { return channel == Animation::ScaleX || channel == Animation::ScaleY; }

// The shape is moved into the returned function, which can thus outlive the caller's copy.
Shape Scaled(Shape shape, double factor) {
    return [shape = std::move(shape), factor](double progress) { return factor * shape(progress); };
}

/// Where the moments of one cycle fall in the animation.
std::vector<double> Occurrences(double phase, const Timing& timing) {
    std::vector<double> times;
    // A lag pushes moments later, so the cycle before the first may reach into the window. With
    // phase 0.5, lag 0.75, two repeats of length 0.5 and from 0, cycle -1 lands at 0.25 cycles, or
    // 0.125, and cycle 0 at 1.25, or 0.625. Cycle 1 would land at 2.25, past the end, and is
    // dropped.
    for (int cycle = timing.lag > 0 ? -1 : 0; cycle < timing.Repeats(); ++cycle) {
        const double cycles = cycle + phase + timing.lag;
        if (cycles >= 0 && cycles <= timing.Repeats()) times.push_back(timing.from + cycles * timing.Cycle());
    }
    return times;
}

}  // namespace

// Keeps pointers to the nodes of the lineage, so these must outlive the animator. Where a section
// lists a group or an animation twice, the later one replaces the earlier.
Animator::Animator(const SkeletonData& rig, const Lineage& lineage, const std::map<std::string, const Yaml*>& motions)
    : _rig(rig), _motions(motions) {
    for (const Yaml* group : lineage.Section("groups")) _groups[group->Key()] = group;
    for (const Yaml* animation : lineage.Section("animations")) _reusables[animation->Key()] = animation;
    for (const Yaml* pose : lineage.Section("poses")) {
        // A pose's name serves as the key of a line, where it must not be mistaken for something
        // else. Poses are entered after groups and animations so that this check sees them all.
        if (_reusables.contains(pose->Key()) || _groups.contains(pose->Key()) ||
            rig.FindPart(pose->Key()) != SkeletonData::NONE) {
            pose->Fail(fmt::format("the pose \"{}\" is named like a part, a group or an animation", pose->Key()));
        }
        _reusables[pose->Key()] = pose;
    }
}

Animation Animator::Bake(const Yaml& written) {
    const double seconds = Duration(written);
    if (seconds <= 0) written.Fail(fmt::format("the animation \"{}\" needs a time", written.Key()));
    // At least one step, because the samplers divide by this number. They take steps + 1 samples,
    // so that both the start and the end are covered.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds * engine::Time::FRAMES_PER_SECOND)));

    Clip clip = Compile(written, seconds);
    Animation animation{written.Key(), static_cast<float>(seconds), SampleCurves(clip, steps),
                        SampleSwitches(clip, steps, seconds)};
    // Uses and lines add their events in the order written, not by time. The stable sort keeps
    // that order for events at the same moment.
    std::ranges::stable_sort(clip.events, {}, &std::pair<double, std::string>::first);
    // Until here events are fractions of the animation; now they become seconds.
    for (const auto& [at, name] : clip.events) animation.events.push_back({static_cast<float>(at * seconds), name});
    return animation;
}

/// Zero for a pose.
double Animator::Duration(const Yaml& animation, size_t depth) const {
    // A time of its own wins. Otherwise the first use that leads to a positive time lends its
    // duration, found by the first word of the use.
    if (animation["time"]) return animation["time"].Number();
    // A chain that visits each reusable at most once goes no deeper than their number, so a deeper
    // one must run in a ring.
    if (depth > _reusables.size()) animation.Fail("an animation cannot use itself");
    for (const Yaml* use : OneOrMany(animation["use"])) {
        const std::vector<std::string> words = Words(*use);
        const double seconds = words.empty() ? 0 : Duration(Reusable(words.front(), *use), depth + 1);
        if (seconds > 0) return seconds;
    }
    return 0;
}

const Yaml& Animator::Reusable(const std::string& name, const Yaml& line) const {
    const auto found = _reusables.find(name);
    if (found == _reusables.end()) line.Fail(fmt::format("{} has no pose or animation \"{}\"", _rig.name, name));
    return *found->second;
}

// Resolves names to parts, opening groups within groups. A part is preferred to a group of the
// same name, and a leading minus mirrors what the name stands for. The depth check stops groups
// that hold each other.
std::vector<Animator::Target> Animator::Targets(const std::string& names, const Yaml& line, size_t depth) const {
    if (depth > _groups.size()) line.Fail("a group cannot hold itself");
    std::vector<Target> targets;
    for (const std::string& word : Words(names)) {
        const bool mirrored = word.starts_with('-');
        const std::string name = word.substr(mirrored ? 1 : 0);
        if (const int part = _rig.FindPart(name); part != SkeletonData::NONE) {
            targets.push_back({part, mirrored});
        } else if (const auto group = _groups.find(name); group != _groups.end()) {
            for (const Target member : Targets(group->second->String(), *group->second, depth + 1)) {
                // Two mirrorings cancel out: if "arms" holds "left -right", then "-arms" gives
                // left mirrored and right as it is.
                targets.push_back({member.part, member.mirrored != mirrored});
            }
        } else {
            line.Fail(fmt::format("{} has no part, group or pose \"{}\"", _rig.name, name));
        }
    }
    return targets;
}

// Parts and groups win, because an animation, unlike a pose, may share its name with one of them.
// Such a key then goes to AddLine. A name that only an animation has counts as a pose here.
bool Animator::NamesPose(const std::string& key) const {
    return _reusables.contains(key) && !_groups.contains(key) && _rig.FindPart(key) == SkeletonData::NONE;
}

double Animator::Rest(int part, Channel channel) const {
    const engine::Color& color = _rig.parts[part].color;
    // Indexed by channel, so the order of the values must match that of Animation::Channel.
    // SampleCurves starts from these values, and offsets are measured against them.
    return std::array<double, Animation::CHANNEL_COUNT>{0, 0, 0, 1, 1, color.a, color.r, color.g, color.b}[channel];
}

Animator::Clip Animator::Compile(const Yaml& lines, double seconds) {
    // Holds the nodes now being compiled, from the outermost inward. Meeting one of them again
    // means a ring, which would otherwise recurse without end. Duration does not catch every ring,
    // since it stops at the first time it finds.
    if (std::ranges::count(_compiling, &lines) > 0) lines.Fail("an animation cannot use itself");
    _compiling.push_back(&lines);

    Clip clip;
    for (const Yaml* use : OneOrMany(lines["use"])) {
        for (const Phrase& phrase : Phrase::ParseSum(*use, seconds)) AddUse(clip, phrase, *use, seconds);
    }
    // Runs between the uses and the animation's own lines, so it strikes out what the uses brought
    // for a part while the lines below can still move that part. Events stay.
    for (const Target target : Targets(lines["without"].String(""), lines["without"])) {
        std::erase_if(clip.offsets, [&](const auto& offset) { return offset.part == target.part; });
        std::erase_if(clip.choices, [&](const auto& choice) { return choice.part == target.part; });
    }
    for (const Yaml& line : lines.Members()) {
        if (line.Key() == "time" || line.Key() == "use" || line.Key() == "without") continue;
        if (line.Key() == "events") {
            for (const Phrase& phrase : Phrase::ParseSum(line, seconds)) {
                for (const Key& key : phrase.Steps()) {
                    // Each step of the phrase is an event whose value is its name, entered once
                    // for each repeat that falls within the window.
                    for (const double at : Occurrences(key.at, phrase.timing)) clip.events.emplace_back(at, key.value);
                }
            }
        } else if (NamesPose(line.Key())) {
            AddWeightedPose(clip, line, seconds);
        } else {
            AddLine(clip, line, seconds);
        }
    }
    _compiling.pop_back();
    return clip;
}

void Animator::AddUse(Clip& clip, const Phrase& phrase, const Yaml& line, double seconds) {
    const Yaml& used = Reusable(phrase.Head(), line);
    const double own = Duration(used);
    Timing timing = phrase.timing;
    // Without a written count, the used animation repeats as often as best fits the cycle: 2
    // seconds over 0.6 is 3.33, so it runs 3 times, slightly stretched. It runs at least once.
    if (own > 0 && !timing.repeats) timing.repeats = std::max(1.0, std::round(phrase.CycleSeconds() / own));

    // Something without a time of its own, such as a pose, is compiled as if it lasted the
    // phrase's cycle.
    const Clip laid = Compile(used, own > 0 ? own : phrase.CycleSeconds());
    // The fade is given in seconds but progress is a fraction, so in an animation of 2 seconds it
    // takes 0.16 / 2 = 0.08.
    const Shape presence = [=](double progress) { return timing.Presence(progress, WINDOW_FADE / seconds); };
    // Offsets fade in and out with the presence, scaled by the amount. Pictures cannot blend, so
    // they follow the bare window: Covers counts as 1 or 0 against SHOWN_FROM, whatever the
    // amount.
    Lay(clip, laid, timing, Scaled(presence, phrase.Amount()),
        [=](double progress) { return timing.Covers(progress); });
    for (const auto& [phase, name] : laid.events) {
        for (const double at : Occurrences(phase, timing)) clip.events.emplace_back(at, name);
    }
}

void Animator::AddWeightedPose(Clip& clip, const Yaml& line, double seconds) {
    std::vector<Shape> terms;
    for (const Phrase& phrase : Phrase::ParseSum(line, seconds)) terms.push_back(phrase.Offset(0));
    // The terms are captured by value because the function is called during sampling, long after
    // this method has returned.
    const Shape weight = [terms](double progress) {
        double sum = 0;
        for (const Shape& term : terms) sum += term(progress);
        return sum;
    };

    const Yaml& pose = Reusable(line.Key(), line);
    const double own = Duration(pose);
    const Timing timing{.repeats = own > 0 ? std::max(1.0, std::round(seconds / own)) : 1};
    // The one weight serves both purposes: offsets scale with it, and pictures show while it is at
    // least 0.5. Lay carries over offsets and choices, not events.
    Lay(clip, Compile(pose, own > 0 ? own : seconds), timing, weight, weight);
}

void Animator::Lay(Clip& clip, const Clip& laid, const Timing& timing, const Shape& weight, const Shape& shown) {
    for (const auto& [part, channel, shape] : laid.offsets) {
        // The weight is read at the outer progress and the shape at the phase within the laid
        // clip's cycle. All captures are copies, as the laid clip is gone by the time of sampling.
        clip.offsets.push_back({part, channel, [=](double at) { return weight(at) * shape(timing.Phase(at)); }});
    }
    for (const auto& [part, kind, choose] : laid.choices) {
        // Below the threshold it gives no choice at all, so whatever was chosen earlier in the
        // clip stays visible.
        clip.choices.push_back(
            {part, kind, [=](double at) { return shown(at) >= SHOWN_FROM ? choose(timing.Phase(at)) : std::nullopt; }});
    }
}

void Animator::AddLine(Clip& clip, const Yaml& line, double seconds) const {
    // "arms.x" splits at the last dot into the names "arms" and the channel "x". A key without a
    // dot is all names, and the empty channel lets AddTerm decide by the phrase.
    const size_t dot = line.Key().rfind('.');
    const std::string channel = dot == std::string::npos ? "" : line.Key().substr(dot + 1);
    const std::vector<Target> targets = Targets(line.Key().substr(0, dot), line);
    for (const Phrase& phrase : Phrase::ParseSum(line, seconds)) {
        for (const Target target : targets) AddTerm(clip, target, channel, phrase);
    }
}

void Animator::AddTerm(Clip& clip, Target target, const std::string& channel, const Phrase& phrase) const {
    // Without a channel the phrase decides: numbers turn the part, the name of a motion applies
    // that motion, and other words name pictures. A motion therefore hides a picture of the same
    // name.
    if (channel.empty()) {
        if (phrase.IsNumeric()) return AddNumbers(clip, target, "turn", phrase);
        if (_motions.contains(phrase.Head())) return AddMotion(clip, target, phrase);
        return AddChoices(clip, target.part, "show", phrase);
    }
    if (channel == "color") return AddColors(clip, target.part, phrase);
    if (channel == "show" || channel == "over" || channel == "under") {
        return AddChoices(clip, target.part, channel, phrase);
    }
    AddNumbers(clip, target, channel, phrase);
}

void Animator::AddNumbers(Clip& clip, Target target, const std::string& channel, const Phrase& phrase) const {
    const auto meaning = NUMBER_CHANNELS.find(channel);
    if (meaning == NUMBER_CHANNELS.end()) phrase.Fail(fmt::format("there is no channel \"{}\"", channel));
    const Shape shape =
        phrase.Offset(channel == "alpha" ? Rest(target.part, Animation::Alpha) : meaning->second.neutral);
    for (const auto& [driven, factor] : meaning->second.drives) {
        // Mirroring reverses turning and sideways movement; height, scale and alpha stay the same
        // on both sides.
        const bool flips = target.mirrored && (driven == Animation::Turn || driven == Animation::X);
        clip.offsets.push_back({target.part, driven, Scaled(shape, flips ? -factor : factor)});
    }
}

void Animator::AddMotion(Clip& clip, Target target, const Phrase& phrase) const {
    const auto addChannels = [&](const Yaml& channels, double amount) {
        // The channels are gathered in a clip of their own first, so that the phrase's timing can
        // be put round each finished shape. The lines inside are parsed against the length of one
        // cycle.
        Clip cycle;
        for (const Yaml& line : channels.Members()) {
            if (line.Key() == "amount") continue;
            for (const Phrase& term : Phrase::ParseSum(line, phrase.CycleSeconds())) {
                AddNumbers(cycle, target, line.Key(), term);
            }
        }
        for (const auto& [part, channel, shape] : cycle.offsets) {
            clip.offsets.push_back({part, channel, phrase.Timed(Scaled(shape, amount))});
        }
    };
    const Yaml& motion = *_motions.at(phrase.Head());
    // Channels directly under the motion apply in full, whatever the phrase's amount. Those under
    // "amount" are multiplied by it, which is why that key is skipped as a channel above.
    addChannels(motion, 1);
    addChannels(motion["amount"], phrase.Amount());
}

void Animator::AddColors(Clip& clip, int part, const Phrase& phrase) const {
    using engine::Color;
    for (const auto& [channel, member] : {std::pair{Animation::Red, &Color::r}, std::pair{Animation::Green, &Color::g},
                                          std::pair{Animation::Blue, &Color::b}}) {
        const auto read = [&](const std::string& word) {
            const auto color = Color::Parse("#" + word);
            if (!color) phrase.Fail(fmt::format("\"{}\" is not a colour such as ff8080", word));
            // Stored as a difference from the part's resting colour, since SampleCurves adds
            // offsets to that colour.
            return (*color).*member - Rest(part, channel);
        };
        clip.offsets.push_back({part, channel, phrase.Timed(phrase.Curve(read))});
    }
}

void Animator::AddChoices(Clip& clip, int part, const std::string& channel, const Phrase& phrase) const {
    Animation::Switch cycle;
    for (const Key& key : phrase.Steps()) cycle.keys.emplace_back(key.at, ChoiceOf(part, channel, key.value, phrase));
    const auto choose = [cycle, timing = phrase.timing](double at) -> std::optional<int> {
        const double phase = timing.Phase(at);
        // Outside the window and before the cycle's first key there is no choice, so earlier ones
        // show through. The small tolerance absorbs rounding: a phase of 0.24995 still reaches a
        // key at 0.25. Reading the front requires at least one key.
        if (!timing.Covers(at) || phase + 1e-4 < cycle.keys.front().first) return std::nullopt;
        return cycle.At(static_cast<float>(phase));
    };
    clip.choices.push_back({part, channel == "show" ? SwitchKind::Attachment : SwitchKind::Depth, choose});
}

int Animator::ChoiceOf(int part, const std::string& channel, const std::string& word, const Phrase& phrase) const {
    // Resting is a choice in itself: it overrides an earlier picture or depth, where no choice
    // would let that stand.
    if (word == "rest") return REST;
    if (channel != "show") {
        const int other = _rig.FindPart(word);
        if (other == SkeletonData::NONE) phrase.Fail(fmt::format("{} has no part \"{}\"", _rig.name, word));
        // One step above or below the other part's own depth.
        return SkeletonData::DepthOf(other) + (channel == "over" ? 1 : -1);
    }
    if (word == "none") return SkeletonData::NONE;
    // Numbered parts share their pictures: fx2 finds fx_heart.
    const std::string& name = _rig.parts[part].name;
    const std::string family = name.substr(0, name.find_last_not_of("0123456789_") + 1);
    // From the particular to the general: for "heart" on fx2 this tries fx2_heart, then fx_heart,
    // then heart, and takes the first that the skeleton has.
    for (const std::string& candidate : {name + "_" + word, family + "_" + word, word}) {
        if (const int attachment = _rig.FindAttachment(candidate); attachment != SkeletonData::NONE) return attachment;
    }
    phrase.Fail(fmt::format("{} has no picture \"{}_{}\" or \"{}\"", _rig.name, name, word, word));
}

std::vector<Animation::Curve> Animator::SampleCurves(const Clip& clip, int steps) const {
    std::map<std::pair<int, Channel>, std::vector<float>> sums;
    for (const auto& [part, channel, shape] : clip.offsets) {
        // The first offset for a part and channel fills the samples with the resting value; later
        // ones build on what is there.
        auto& samples =
            sums.try_emplace({part, channel}, steps + 1, static_cast<float>(Rest(part, channel))).first->second;
        for (int step = 0; step <= steps; ++step) {
            const auto offset = static_cast<float>(shape(static_cast<double>(step) / steps));
            // Scales multiply and the rest add: offsets of 0.2 and 0.5 on a scale of 1 give 1.2
            // and then 1.8.
            samples[step] += IsScale(channel) ? samples[step] * offset : offset;
        }
    }

    std::vector<Animation::Curve> curves;
    for (auto& [target, samples] : sums) {
        // Clamped after all offsets are in, so a sum that strays outside 0 to 1 on the way can
        // still come back. The comparison relies on the colour channels coming after Alpha.
        if (target.second >= Animation::Alpha) std::ranges::transform(samples, samples.begin(), engine::Clamp01);
        // A curve that stays the same throughout is kept as a single sample.
        if (std::ranges::count(samples, samples.front()) == std::ssize(samples)) samples.resize(1);
        curves.push_back({target.first, target.second, std::move(samples)});
    }
    return curves;
}

std::vector<Animation::Switch> Animator::SampleSwitches(const Clip& clip, int steps, double seconds) {
    std::map<std::pair<int, SwitchKind>, std::vector<int>> chosen;
    for (const auto& [part, kind, choose] : clip.choices) {
        auto& samples = chosen.try_emplace({part, kind}, steps + 1, REST).first->second;
        for (int step = 0; step <= steps; ++step) {
            // Later choices overwrite earlier ones step by step; where one abstains, the sample
            // keeps its value, which is REST if nothing has been chosen.
            samples[step] = choose(static_cast<double>(step) / steps).value_or(samples[step]);
        }
    }

    std::vector<Animation::Switch> switches;
    for (const auto& [target, samples] : chosen) {
        auto& keys = switches.emplace_back(Animation::Switch{target.first, target.second}).keys;
        for (int step = 0; step <= steps; ++step) {
            // A key is written at the start and wherever the value changes. Over one second in 4
            // steps, the samples REST, 5, 5, REST, REST give keys at 0, 0.25 and 0.75.
            if (keys.empty() || keys.back().second != samples[step])
                keys.emplace_back(seconds * step / steps, samples[step]);
        }
    }
    return switches;
}

}  // namespace bake
