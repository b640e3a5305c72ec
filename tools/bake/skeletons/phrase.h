// The little language of an animation line's value: "0 .2:20/out 0 x2 + wave 3 lag .1".
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bake/frame/yaml.h"

namespace bake {

/// A number over a span of time that runs from 0 to 1.
using Shape = std::function<double(double)>;

/// When something plays within its animation: "x3", "lag .25", ".5..1.2".
struct Timing {
    double from = 0;
    double to = 1;
    std::optional<double> repeats;
    double lag = 0;

    double Repeats() const { return repeats.value_or(1); }
    /// The share of the animation that one cycle takes.
    double Cycle() const { return (to - from) / Repeats(); }
    /// How far through its cycle it is. The first and last moments hold outside the window.
    double Phase(double progress) const;
    bool Covers(double progress) const;
    /// Rises from 0 to 1 round the window's start, and falls round its end. `fade` is a share of the animation.
    double Presence(double progress, double fade) const;
};

/// One key of a list: "20", ".5:20/out", "80%:happy".
struct Key {
    double at = 0;  // share of the cycle
    std::string value;
};

/// One term of a sum, with its timing taken apart from its other words.
class Phrase {
public:
    /// The terms of a line in an animation that lasts `seconds`.
    static std::vector<Phrase> ParseSum(const Yaml& line, double seconds);

    /// The first word, less its time.
    std::string Head() const;
    /// Whether this is a wave or a list of numbers.
    bool IsNumeric() const;
    /// The number after the first word, as in "wave 8"; 1 if there is none.
    double Amount() const;
    double CycleSeconds() const { return _seconds * timing.Cycle(); }

    /// Keys that each hold for a while, such as pictures or events.
    std::vector<Key> Steps() const;
    /// The curve through the keys, over one cycle. `read` gives a key's number.
    Shape Curve(const std::function<double(const std::string&)>& read) const;
    /// How far the wave or the keys are from `rest`, over the whole animation.
    Shape Offset(double rest) const;
    /// Spreads a shape of one cycle over the animation.
    Shape Timed(Shape cycle) const;

    [[noreturn]] void Fail(std::string_view reason) const { _line->Fail(reason); }

    Timing timing;

private:
    Phrase(const Yaml& line, double seconds, const std::vector<std::string>& words);

    double Number(const std::string& word) const;
    double Share(const std::string& time, double seconds) const;
    std::vector<Key> Keys(bool lastEndsCycle) const;

    const Yaml* _line;
    double _seconds;
    std::vector<std::string> _words;
    std::string _ease;
};

}  // namespace bake
