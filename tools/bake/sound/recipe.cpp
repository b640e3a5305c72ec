/*
 * Parses a one-line recipe into a tree and reads the numbers, notes and curves in it. The Parser
 * descends from Sequence through Layers and Term to Head, one level per binding strength,
 * consuming the tokens through _next. A name that is no generator is looked up and parsed by a
 * nested Parser, so the finished tree holds generators and groups but no names of recipes. Option
 * values stay text until Number, Word or Curve asks for them, so a malformed number shows up only
 * then.
 */
#include "bake/sound/recipe.h"

#include <charconv>

#include "bake/sound/generators.h"
#include "bake/sound/recipe_renderer.h"

namespace bake::sound {
namespace {

// Brackets split off without spaces around them, but "+" and ">" need spaces: "a+b" is one token,
// which leaves "pitch=+3" whole.
std::vector<std::string> Tokens(std::string_view line) {
    std::string spaced;
    for (char c : line) {
        if (c == '(' || c == ')') {
            spaced += {' ', c, ' '};
        } else {
            spaced += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
        }
    }
    return Split(spaced, ' ');
}

/// Reads `a > b + c option=1`: ">" joins a sequence, "+" binds tighter and joins layers, brackets group.
class Parser {
public:
    Parser(std::string_view line, const RecipeLookup& lookup, std::vector<std::string> enclosingNames)
        : _tokens(Tokens(line)), _lookup(lookup), _enclosingNames(std::move(enclosingNames)) {}

    Recipe Whole() {
        Recipe recipe = Sequence();
        if (!AtEnd()) throw std::runtime_error(fmt::format("unexpected \"{}\"", _tokens[_next]));
        return recipe;
    }

private:
    bool AtEnd() const { return _next == _tokens.size(); }
    bool AtWord() const { return !AtEnd() && !std::set<std::string>{"+", ">", "(", ")"}.contains(_tokens[_next]); }

    bool Take(std::string_view token) {
        if (AtEnd() || _tokens[_next] != token) return false;
        ++_next;
        return true;
    }

    // A lone part is returned without a group around it. So "a > b + c" becomes a sequence of a
    // and one layered group, and "a" stays itself. After a joint another part is required, and
    // Head throws if there is none.
    Recipe Joined(Recipe::Kind kind, std::string_view joint, Recipe (Parser::*part)()) {
        Recipe group{.kind = kind};
        do {
            group.parts.push_back((this->*part)());
        } while (Take(joint));
        return group.parts.size() == 1 ? group.parts.front() : group;
    }

    Recipe Sequence() { return Joined(Recipe::Kind::Sequence, ">", &Parser::Layers); }
    Recipe Layers() { return Joined(Recipe::Kind::Layers, "+", &Parser::Term); }

    Recipe Term() {
        Recipe term = Head();
        while (AtWord()) AddWord(term, _tokens[_next++]);
        return term;
    }

    Recipe Head() {
        if (Take("(")) {
            // The extra group keeps outer options apart from inner ones: in "(a pitch=2) pitch=3"
            // both survive, where one Recipe would keep just the 3.
            Recipe group{.kind = Recipe::Kind::Layers, .parts = {Sequence()}};
            if (!Take(")")) throw std::runtime_error("a bracket is not closed");
            return group;
        }
        if (!AtWord()) throw std::runtime_error("a sound is missing from the recipe");
        const std::string& name = _tokens[_next++];
        if (FindGenerator(name)) return {.generator = name};
        return {.kind = Recipe::Kind::Layers, .parts = {Named(name)}};
    }

    Recipe Named(const std::string& name) const {
        // _enclosingNames holds the names being expanded around this one, so a recipe may be used
        // twice side by side but not inside itself.
        if (std::ranges::count(_enclosingNames, name)) {
            throw std::runtime_error(fmt::format("the recipe \"{}\" contains itself", name));
        }
        const std::optional<std::string> line = _lookup(name);
        if (!line) throw std::runtime_error(fmt::format("no recipe is called \"{}\"", name));
        std::vector<std::string> names = _enclosingNames;
        names.push_back(name);
        return Parser(*line, _lookup, std::move(names)).Whole();
    }

    static void AddWord(Recipe& term, const std::string& word) {
        const Generator* generator = FindGenerator(term.generator);
        const size_t equals = word.find('=');
        if (equals == std::string::npos) {
            if (!generator) throw std::runtime_error(fmt::format("\"+\" or \">\" is missing before \"{}\"", word));
            term.arguments.push_back(word);
            return;
        }
        const std::string option = word.substr(0, equals);
        // Modifiers fit groups and generators alike; other options need a generator that lists
        // them.
        if (!IsModifier(option) && !(generator && std::ranges::count(generator->options, option))) {
            throw std::runtime_error(fmt::format("the option \"{}\" does not apply here", option));
        }
        term.options[option] = word.substr(equals + 1);
    }

    std::vector<std::string> _tokens;
    size_t _next = 0;
    const RecipeLookup& _lookup;
    std::vector<std::string> _enclosingNames;
};

}  // namespace

// The fallback serves an absent option; one that is present but empty, as in "gain=", throws.
float Recipe::Number(std::string_view option, float fallback) const {
    return Has(option) ? ParseNumber(Word(option, "")) : fallback;
}

std::string Recipe::Word(std::string_view option, std::string_view fallback) const {
    const auto found = options.find(option);
    return found == options.end() ? std::string(fallback) : found->second;
}

Contour Recipe::Curve(std::string_view option, Contour fallback) const {
    Contour curve;
    for (const std::string& point : Split(Word(option, ""), '/')) curve.points.push_back(ParseNumber(point));
    return curve.points.empty() ? fallback : curve;
}

// The map keeps options sorted, so their order in the line makes no difference. The sequence "a >
// b" gives "((a) > (b))".
std::string Recipe::Text() const {
    std::vector<std::string> inner;
    for (const Recipe& part : parts) inner.push_back(part.Text());
    std::string text = fmt::format("({}{}", generator, fmt::join(inner, kind == Kind::Sequence ? " > " : " + "));
    for (const std::string& argument : arguments) text += " " + argument;
    for (const auto& [option, value] : options) text += fmt::format(" {}={}", option, value);
    return text + ")";
}

Recipe ParseRecipe(std::string_view line, const RecipeLookup& lookup) { return Parser(line, lookup, {}).Whole(); }

float ParseNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // from_chars may stop early, as in "3x", and it accepts "inf" and "nan", so success alone is
    // not enough.
    if (error != std::errc{} || end != text.end() || !std::isfinite(number)) {
        throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
    }
    return number;
}

int ParseNote(std::string_view text) {
    // A letter's position is its distance from C in semitones, with dots for the black keys. "F#4"
    // gives 12 * 5 + 5 + 1 = 66.
    constexpr std::string_view OCTAVE = "C.D.EF.G.A.B";
    const bool hasAccidental = text.size() == 3 && (text[1] == '#' || text[1] == 'b');
    const bool isNote = (text.size() == 2 || hasAccidental) && text[0] >= 'A' && text[0] <= 'G' &&
                        std::isdigit(static_cast<unsigned char>(text.back()));
    if (!isNote) throw std::runtime_error(fmt::format("\"{}\" is not a note such as C5 or F#4", text));
    const int accidental = hasAccidental ? (text[1] == '#' ? 1 : -1) : 0;
    return 12 * (text.back() - '0' + 1) + static_cast<int>(OCTAVE.find(text[0])) + accidental;
}

float ParseFrequency(std::string_view text) {
    constexpr int CONCERT_A = 69;
    // The text must not be empty. "C5" is note 72, three semitones above concert A, so about 523
    // hertz.
    const bool isNote = std::isalpha(static_cast<unsigned char>(text.front()));
    const float hertz = isNote ? 440 * FromSemitones(ParseNote(text) - CONCERT_A) : ParseNumber(text);
    if (hertz <= 0) throw std::runtime_error("a frequency must be above 0");
    return hertz;
}

// Empty pieces are dropped: "0//1" gives two pieces and an empty text none.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

}  // namespace bake::sound
