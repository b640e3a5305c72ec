/*
 * Splits a line's value at each lone "+" into phrases, and turns these into functions of time. The
 * constructor takes windows, counts, lags and a leading ease out of a term's words; the words left
 * are read later, as a wave, as keys of a curve or as steps. Keys first get their times, then
 * slopes, and the resulting shape covers one cycle. Timing maps the animation's progress to a
 * phase in that cycle, so a cycle's shape must pass through Timed before it can be used over the
 * whole animation.
 */
#include "bake/skeletons/phrase.h"

#include <numbers>

#include "bake/skeletons/skeleton_sources.h"

namespace bake {
namespace {

constexpr double TINY = 1e-6;
// Marks a key without a time of its own. Share refuses negative times, so no written time can
// equal it.
constexpr double UNTIMED = -1;
/// The share of a cycle over which a lagging term fades at its window's edges.
constexpr double LAG_FADE = 0.25;

/// An ease is a cubic with these slopes at its ends, as multiples of the straight line's.
const std::map<std::string, std::pair<double, double>> EASE_SLOPES = {
    {"linear", {1, 1}}, {"in", {0, 2}}, {"out", {2, 0}}, {"back", {4.7, 0}}, {"step", {0, 0}}};

std::optional<double> ParseNumber(const std::string& word) {
    char* end = nullptr;
    const double number = std::strtod(word.c_str(), &end);
    // An empty word needs its own test, because strtod stops at its end at once and would pass it
    // as 0. Trailing letters, infinities and NaN are refused too.
    if (word.empty() || *end != '\0' || !std::isfinite(number)) return std::nullopt;
    return number;
}

struct Knot {
    double at;
    double value;
    std::string ease;
    double slope = 0;
};

// The lower bound on the divisor keeps the slope finite between two keys at the same time.
double Chord(const Knot& from, const Knot& to) { return (to.value - from.value) / std::max(to.at - from.at, TINY); }

/// Flat at every peak, so that the curve never overshoots a key.
double SlopeBetween(double before, double after) {
    // The harmonic mean leans towards the gentler side: slopes 1 and 3 give 1.5. Slopes of
    // opposite sign, or a flat side, give 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

void SetSlopes(std::vector<Knot>& knots) {
    for (size_t i = 1; i + 1 < knots.size(); ++i) {
        knots[i].slope = SlopeBetween(Chord(knots[i - 1], knots[i]), Chord(knots[i], knots[i + 1]));
    }
    Knot& first = knots.front();
    Knot& last = knots.back();
    // A curve that ends on the value it began with gets one slope for both ends, so that repeated
    // cycles join without a kink. Otherwise the end slopes stay 0.
    if (knots.size() > 2 && first.value == last.value && first.at == 0 && last.at == 1) {
        first.slope = last.slope = SlopeBetween(Chord(knots[knots.size() - 2], last), Chord(first, knots[1]));
    }
}

double Interpolate(const std::vector<Knot>& knots, double phase) {
    // The small addition lets a phase that rounding left just short of a key count as having
    // reached it. Of two keys at one time, the later wins.
    const auto next = std::ranges::upper_bound(knots, phase + TINY, {}, &Knot::at);
    if (next == knots.begin()) return next->value;
    const Knot& from = *std::prev(next);
    // An ease belongs to the key it leads to, so a "step" holds the earlier value until that key
    // is reached.
    if (next == knots.end() || next->ease == "step") return from.value;

    const double span = next->at - from.at;
    const double rise = next->value - from.value;
    // Slopes are per unit of phase; times the span, they fit t, which runs from 0 to 1 between the
    // two keys.
    double leave = from.slope * span;
    double arrive = next->slope * span;
    if (!next->ease.empty()) {
        leave = EASE_SLOPES.at(next->ease).first * rise;
        arrive = EASE_SLOPES.at(next->ease).second * rise;
    }
    const double t = std::max(phase - from.at, 0.0) / span;
    // A Hermite cubic: t = 0 gives the earlier value, and at t = 1 the terms add up to exactly the
    // rise.
    return from.value + t * (leave + t * (3 * rise - 2 * leave - arrive + t * (leave + arrive - 2 * rise)));
}

// Spaces untimed keys evenly between their timed neighbours: 0, ?, ?, .6 becomes 0, .2, .4, .6.
// The first and last keys must have times already.
void SpreadUntimed(std::vector<Key>& keys) {
    size_t timed = 0;
    for (size_t next = 1; next < keys.size(); ++next) {
        if (keys[next].at == UNTIMED) continue;
        for (size_t i = timed + 1; i < next; ++i) {
            keys[i].at = std::lerp(keys[timed].at, keys[next].at, double(i - timed) / double(next - timed));
        }
        timed = next;
    }
}

}  // namespace

double Timing::Phase(double progress) const {
    const double within = std::clamp((progress - from) / (to - from), 0.0, 1.0);
    // The lag may make this negative, and taking off the floor wraps it into the cycle before: a
    // lag of .25 starts at phase .75.
    const double cycles = within * Repeats() - lag;
    // A whole last cycle ends at its end, not at the next one's start.
    return std::clamp(cycles - std::floor(cycles + (within == 1 ? -TINY : TINY)), 0.0, 1.0);
}

// The window's end is left out, so that of two windows that meet only the later covers the moment.
// A window that reaches 1 keeps the last moment.
bool Timing::Covers(double progress) const { return progress + TINY >= from && (to >= 1 || progress + TINY < to); }

double Timing::Presence(double progress, double fade) const {
    // The fade is centred on the edge, where the presence is one half. Edges at the animation's
    // own start and end do not fade.
    const auto rise = [&](double distance) { return glm::smoothstep(-fade / 2, fade / 2, distance); };
    return (from > 0 ? rise(progress - from) : 1) * (to < 1 ? rise(to - progress) : 1);
}

std::vector<Phrase> Phrase::ParseSum(const Yaml& line, double seconds) {
    std::vector<std::vector<std::string>> terms(1);
    for (const std::string& word : Words(line)) {
        if (word == "+") {
            terms.emplace_back();
        } else {
            terms.back().push_back(word);
        }
    }
    std::vector<Phrase> phrases;
    for (const auto& words : terms) phrases.push_back(Phrase(line, seconds, words));
    return phrases;
}

Phrase::Phrase(const Yaml& line, double seconds, const std::vector<std::string>& words)
    : _line(&line), _seconds(seconds) {
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (const size_t dots = word.find(".."); dots != std::string::npos) {
            timing.from = Share(word.substr(0, dots), seconds);
            timing.to = Share(word.substr(dots + 2), seconds);
        } else if (word.starts_with('x') && ParseNumber(word.substr(1))) {
            timing.repeats = Number(word.substr(1));
        } else if (word == "lag" && i + 1 < words.size()) {
            // The number is consumed here along with "lag"; a "lag" at the end of a term stays an
            // ordinary word.
            timing.lag = Number(words[++i]);
        } else {
            _words.push_back(word);
        }
    }
    // Animations and pictures may be named like an ease, so it takes a list of numbers to make it one.
    if (_words.size() > 2 && EASE_SLOPES.contains(_words[0]) && !std::isalpha(_words[1].front())) {
        _ease = _words.front();
        _words.erase(_words.begin());
    }
    if (_words.empty()) Fail("a value is missing");
    // Phase divides by the window's length and Cycle by the count, so neither may be 0.
    if (timing.to <= timing.from || timing.Repeats() <= 0) Fail("a window and a count must be longer than nothing");
}

double Phrase::Number(const std::string& word) const {
    const auto number = ParseNumber(word);
    if (!number) Fail(fmt::format("\"{}\" is not a number", word));
    return *number;
}

double Phrase::Share(const std::string& time, double seconds) const {
    // In an animation of 2 s, "25%" and ".5" both give .25.
    const double share = time.ends_with('%') ? Number(time.substr(0, time.size() - 1)) / 100 : Number(time) / seconds;
    if (share < 0 || share > 1 + 1e-3)
        Fail(fmt::format("the time {} is outside the {:.3g} s there are", time, seconds));
    // Values within rounding of the end become exactly 1, as Covers, Presence and SetSlopes
    // compare with 1.
    return share > 1 - TINY ? 1 : share;
}

std::string Phrase::Head() const {
    const std::string& word = _words.front();
    return word.substr(word.find(':') + 1);
}

bool Phrase::IsNumeric() const {
    const std::string head = Head();
    return head == "wave" || ParseNumber(head.substr(0, head.find('/')));
}

double Phrase::Amount() const {
    if (_words.size() > 2) Fail(fmt::format("\"{}\" is not expected after \"{}\"", _words[2], _words[0]));
    return _words.size() == 2 ? Number(_words[1]) : 1;
}

std::vector<Key> Phrase::Keys(bool lastEndsCycle) const {
    std::vector<Key> keys;
    for (const std::string& word : _words) {
        const size_t colon = word.find(':');
        const double at = colon == std::string::npos ? UNTIMED : Share(word.substr(0, colon), CycleSeconds());
        keys.push_back({at, word.substr(colon + 1)});
    }
    if (keys.front().at == UNTIMED) keys.front().at = 0;
    if (!lastEndsCycle) keys.push_back({1});
    if (keys.back().at == UNTIMED) keys.back().at = 1;
    SpreadUntimed(keys);
    if (!lastEndsCycle) keys.pop_back();
    // Interpolate finds its keys by binary search, which needs them in order.
    if (!std::ranges::is_sorted(keys, {}, &Key::at)) Fail("the times are out of order");
    return keys;
}

std::vector<Key> Phrase::Steps() const { return Keys(false); }

Shape Phrase::Curve(const std::function<double(const std::string&)>& read) const {
    std::vector<Knot> knots;
    for (const Key& key : Keys(true)) {
        const size_t slash = key.value.find('/');
        const std::string ease = slash == std::string::npos ? _ease : key.value.substr(slash + 1);
        if (!ease.empty() && !EASE_SLOPES.contains(ease)) Fail(fmt::format("there is no ease \"{}\"", ease));
        knots.push_back({key.at, read(key.value.substr(0, slash)), ease});
    }
    SetSlopes(knots);
    return [knots](double phase) { return Interpolate(knots, phase); };
}

Shape Phrase::Offset(double rest) const {
    if (Head() != "wave") return Timed(Curve([&](const std::string& word) { return Number(word) - rest; }));
    return Timed([amplitude = Amount()](double phase) { return amplitude * std::sin(2 * std::numbers::pi * phase); });
}

Shape Phrase::Timed(Shape cycle) const {
    return [cycle = std::move(cycle), timing = timing](double progress) {
        // A lagging cycle starts partway through, so it is faded at its window's edges instead of
        // jumping in. With x2 over the whole animation a cycle is .5 and the fade .125.
        const double presence = timing.lag == 0 ? 1 : timing.Presence(progress, LAG_FADE * timing.Cycle());
        return presence * cycle(timing.Phase(progress));
    };
}

}  // namespace bake
