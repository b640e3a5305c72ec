/*
 * Maps locale codes to the game's languages, answers questions about the machine from settings,
 * and passes web addresses to the host's browser function. That function is kept per run, so
 * OpenUrl looks it up at each call.
 */
#include "services/platform/device.h"

#include "engine/core/application.h"
#include "engine/settings/settings.h"
#include "foundation/common/letters.h"

namespace Zelva::Device {
namespace {

using enum SystemLanguage;

constexpr std::pair<std::string_view, SystemLanguage> LANGUAGE_CODES[] = {
    {"ar", Arabic}, {"zh", Chinese},  {"en", English},    {"fr", French},  {"de", German},     {"id", Indonesian},
    {"ko", Korean}, {"ja", Japanese}, {"pt", Portuguese}, {"es", Spanish}, {"vi", Vietnamese},
};
// Lower case, because LanguageOf lowers the locale before it compares.
constexpr std::string_view TRADITIONAL_CHINESE_MARKS[] = {"tw", "hk", "mo", "hant"};

struct Browser {
    std::function<void(const std::string&)> open;
};

// Matches by prefix, so trailing parts do no harm: "zh_TW.UTF-8" arrives as "tw.utf-8" and is
// traditional, while "zh-CN" arrives as "cn" and is simplified.
SystemLanguage ChineseOf(std::string_view region) {
    const auto isMarked = [&](std::string_view mark) { return region.starts_with(mark); };
    return std::ranges::any_of(TRADITIONAL_CHINESE_MARKS, isMarked) ? ChineseTraditional : ChineseSimplified;
}

// Control characters count as blanks too. The unsigned type matters: with a signed char, bytes
// above 127 would be negative and pass for blanks.
bool IsWebAddress(std::string_view url) {
    const std::string lowered = Letters::Lowered(url);
    const bool hasBlanks = std::ranges::any_of(url, [](unsigned char letter) { return letter <= ' '; });
    return !hasBlanks && (lowered.starts_with("http://") || lowered.starts_with("https://"));
}

}  // namespace

SystemLanguage LanguageOf(std::string_view locale) {
    const std::string lowered = Letters::Lowered(locale);
    // With no separator this is npos, and the substring below is then the whole locale.
    const size_t separator = lowered.find_first_of("_-.");
    for (const auto& [code, language] : LANGUAGE_CODES) {
        if (code != lowered.substr(0, separator)) continue;
        // A bare "zh" stays Chinese, as it names no region. Other languages drop theirs: "pt_BR"
        // is Portuguese.
        return language == Chinese && separator != lowered.npos ? ChineseOf(lowered.substr(separator + 1)) : language;
    }
    return Unknown;
}

SystemLanguage Language() { return LanguageOf(Application::Language()); }

bool IsDevelopmentBuild() { return Settings::GetBool("developmentBuild"); }

bool IsNetworkReachable() { return Settings::GetBool("network.reachable", true); }

void OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) return Log::Warning("Not opening \"{}\": it is no web address", url);
    Log::Info("Opening {}", url);
    if (const auto& open = PerRun<Browser>().open) open(url);
}

void InstallBrowser(std::function<void(const std::string&)> open) { PerRun<Browser>().open = std::move(open); }

}  // namespace Zelva::Device
