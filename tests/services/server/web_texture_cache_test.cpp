/*
 * Checks that a cached image is named after what follows the last slash, query included, and that
 * an address without a slash, without the png ending or with a backslash there gets no name.
 */
#include "services/server/web_texture_cache.h"

#include <gtest/gtest.h>

namespace Zelva {
namespace {

TEST(WebTextureCache, OnlyAPlainPngNameGetsAFile) {
    const std::pair<std::string, std::string> cases[] = {
        {"http://h/icons/app_01.png", "app_01.png"},
        {"http://h/b.png?v=3", "b.png?v=3"},
        {"http://h/b.jpg", ""},
        {"b.png", ""},
        {"http://h/b.png/../../prefs.db", ""},
        {"http://h/..\\b.png", ""},
    };
    for (const auto& [url, name] : cases) EXPECT_EQ(WebTextureCache::GetImageName(url), name) << url;
}

}  // namespace
}  // namespace Zelva
