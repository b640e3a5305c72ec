#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/library.h"

namespace Zelva {

/// The languages that the game tells apart; any other is Unknown.
BOOST_DEFINE_ENUM_CLASS(SystemLanguage, Unknown, Arabic, Chinese, ChineseSimplified, ChineseTraditional, English,
                        French, German, Indonesian, Japanese, Korean, Portuguese, Spanish, Vietnamese)

/// What the services ask of the machine that they run on.
namespace Device {

/// The language of a locale code such as "de", "pt_BR" or "zh-TW".
SystemLanguage LanguageOf(std::string_view locale);
SystemLanguage Language();

/// The setting "developmentBuild", which has nothing to do with how the game was compiled.
bool IsDevelopmentBuild();
/// The setting "network.reachable". It is on by default, as a desktop's adverts and packs need no connection.
bool IsNetworkReachable();

/// Hands an http or https address to the browser. Anything else is refused with a warning.
void OpenUrl(const std::string& url);
/// For the host. Without a browser, addresses are only logged.
void InstallBrowser(std::function<void(const std::string& url)> open);

}  // namespace Device
}  // namespace Zelva
