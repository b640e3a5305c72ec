/*
 * Splits a tagged text into plain characters and one style for each. The parser walks from left to
 * right, offers whatever stands between angle brackets to ApplyTag, and appends the rest in runs.
 * A run's style is built from the tags open at that moment, so opening or closing a tag affects
 * only what follows. Links are gathered in a list, and styles point into it by index.
 */
#include "engine/text/rich_text.h"

#include <charconv>

#include "engine/text/unicode.h"

namespace engine {
namespace {

// A size of 1000 in a text of size 20 would be a scale of 50, and is held to this.
constexpr float LARGEST_SCALE = 20;

constexpr std::pair<std::string_view, std::string_view> COLOR_NAMES[] = {
    {"black", "#000"}, {"white", "#fff"},  {"red", "#f00"},       {"green", "#008000"},
    {"blue", "#00f"},  {"yellow", "#ff0"}, {"orange", "#ffa500"}, {"purple", "#800080"},
    {"grey", "#888"},  {"gray", "#888"},   {"cyan", "#0ff"},      {"magenta", "#f0f"}};

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, hex] : COLOR_NAMES)
        if (name == value) return Color::Parse(hex);
    return Color::Parse(value);
}

std::optional<float> ParseScale(std::string_view value, float fontSize) {
    float number = 0;
    // Written as a negation so that NaN is refused along with zero and negative numbers.
    if (std::from_chars(value.data(), value.data() + value.size(), number).ec != std::errc() || !(number > 0))
        return std::nullopt;
    // "80%" gives 0.8 whatever the font size; "20" in a text of size 40 gives 0.5.
    return std::min(number / (value.ends_with('%') ? 100 : fontSize), LARGEST_SCALE);
}

/// Keeps the tags that are open, so that they may close in any order.
class Parser {
public:
    explicit Parser(float fontSize) : _fontSize(fontSize) {}

    RichText Parse(std::string_view text) {
        while (!text.empty()) {
            const size_t close = text.front() == '<' ? text.find('>') : text.npos;
            if (close != text.npos && ApplyTag(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
                continue;
            }
            // The search starts at 1, so a bracket that was refused as a tag joins the run as
            // text. Each round thus takes at least one character, and the loop ends.
            const std::string_view run = text.substr(0, text.find('<', 1));
            Append(run);
            text.remove_prefix(run.size());
        }
        return std::move(_result);
    }

private:
    struct Tag {
        // Points into the text being parsed, which must outlive the parser.
        std::string_view name;
        std::function<void(CharacterStyle&)> apply;
    };

    void Append(std::string_view run) {
        CharacterStyle style;
        // Applied in the order of opening, so the inner tag wins: blue inside red is blue, and
        // closing blue brings red back.
        for (const Tag& tag : _open) tag.apply(style);
        _result.characters += Unicode::Decode(run);
        // Sized by the decoded characters, not by bytes. Only the new entries take `style`;
        // earlier ones keep theirs.
        _result.styles.resize(_result.characters.size(), style);
    }

    // False means that this is no tag of ours, and Parse then leaves it in the text, brackets
    // included.
    bool ApplyTag(std::string_view tag) {
        if (tag.starts_with('/')) return Close(tag.substr(1));
        if (tag == "br") {
            Append("\n");
            return true;
        }
        const size_t equals = tag.find('=');
        std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\''))
            value = value.substr(1, value.size() - 2);

        const std::string_view name = tag.substr(0, equals);
        auto effect = EffectOf(name, value);
        if (!effect) return false;
        _open.push_back({name, std::move(effect)});
        return true;
    }

    std::function<void(CharacterStyle&)> EffectOf(std::string_view name, std::string_view value) {
        if (name == "b") return [](CharacterStyle& style) { style.bold = true; };
        if (name == "u") return [](CharacterStyle& style) { style.underline = true; };
        // An effect that does nothing still counts as one, so the tag is taken out. A null effect
        // would leave it visible.
        if (name == "i") return [](CharacterStyle&) {};  // our fonts have no italics
        // A colour or size that cannot be read falls through to the null at the end, so the whole
        // tag stays as text.
        if (name == "color")
            if (const auto color = ParseColor(value)) return [color](CharacterStyle& style) { style.color = color; };
        if (name == "size")
            if (const auto scale = ParseScale(value, _fontSize))
                return [scale](CharacterStyle& style) { style.scale = *scale; };
        if (name == "link") {
            // Taken before the list grows, so it is the new entry's index. Two links with the same
            // id get an entry each.
            const int link = static_cast<int>(_result.links.size());
            _result.links.emplace_back(value);
            return [link](CharacterStyle& style) { style.link = link; };
        }
        return nullptr;
    }

    bool Close(std::string_view name) {
        // Searches from the back, so of two open tags with one name the later closes first. Other
        // tags stay open: in "<b><u></b>" the underline goes on.
        const auto tag = std::ranges::find(_open.rbegin(), _open.rend(), name, &Tag::name);
        if (tag == _open.rend()) return false;
        // `base()` points one past the element that a reverse iterator stands for, hence the step
        // back.
        _open.erase(std::prev(tag.base()));
        return true;
    }

    float _fontSize;
    std::vector<Tag> _open;
    RichText _result;
};

}  // namespace

RichText RichText::Parse(std::string_view text, float fontSize) { return Parser(fontSize).Parse(text); }

RichText RichText::Plain(std::string_view text) {
    RichText plain{Unicode::Decode(text)};
    plain.styles.resize(plain.characters.size());
    return plain;
}

}  // namespace engine
