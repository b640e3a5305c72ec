/*
 * Derives the outline, shade and other variants of a colour, and converts colours from hex and to
 * CSS. Components run from 0 to 1. Tone::From computes line and shade once through Adjust, and
 * Variant returns those or mixes further colours from the stored three.
 */
#include "bake/pictures/tone.h"

#include <charconv>

namespace bake::svg {

namespace {

/// The same hue with at most that saturation, and its lightness changed.
glm::vec3 Adjust(glm::vec3 color, float mostSaturation, float lightnessFactor) {
    const float high = std::max({color.r, color.g, color.b});
    const float low = std::min({color.r, color.g, color.b});
    const float lightness = (high + low) / 2;
    const float darker = lightness * lightnessFactor;
    // The widest spread between channels that a lightness allows. The floor of 0.001 keeps the
    // divisions below defined for black and white.
    const auto chromaLimit = [](float value) { return std::max(1 - std::abs(2 * value - 1), 0.001f); };
    const float saturation = std::max((high - low) / chromaLimit(lightness), 0.001f);
    const float fading = std::min(mostSaturation / saturation, 1.0f);
    // Pure red with 0.5 and 0.53 has lightness 0.5 and saturation 1, so fading is 0.5 and darker
    // 0.265. Red becomes 0.265 + 0.5 * 0.5 * 0.53 = 0.3975, green and blue 0.1325.
    return darker + (color - lightness) * fading * chromaLimit(darker) / chromaLimit(lightness);
}

}  // namespace

Tone Tone::From(glm::vec3 base) { return {base, Adjust(base, 0.5f, 0.53f), Adjust(base, 0.85f, 0.9f)}; }

std::optional<glm::vec3> Tone::Variant(std::string_view suffix) const {
    if (suffix == "line") return line;
    if (suffix == "shade") return shade;
    if (suffix == "deep") return glm::mix(shade, line, 0.4f);
    if (suffix == "light") return glm::mix(base, glm::vec3(1), 0.45f);
    if (suffix == "pale") return glm::mix(base, glm::vec3(1), 0.75f);
    return std::nullopt;
}

std::optional<glm::vec3> ParseHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) return std::nullopt;
    unsigned value = 0;
    // Parsing stops at the first character that is not a hex digit, so anything short of the end
    // is refused.
    if (std::from_chars(text.begin() + 1, text.end(), value, 16).ptr != text.end()) return std::nullopt;
    const unsigned bits = text.size() == 4 ? 4 : 8;
    const unsigned most = (1u << bits) - 1;
    // "#fbc" has four bits a channel: 15, 11 and 12 over 15 give 1, 0.733 and 0.8.
    return glm::vec3(value >> 2 * bits, value >> bits & most, value & most) / static_cast<float>(most);
}

std::string ToCss(glm::vec3 color, double alpha) {
    const glm::ivec3 bytes = glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f);
    return fmt::format("rgba({},{},{},{})", bytes.r, bytes.g, bytes.b, alpha);
}

}  // namespace bake::svg
