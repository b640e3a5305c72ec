#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "bake/frame/baker.h"
#include "bake/frame/files.h"

namespace bake {

/// Sources, baked files and a cache in a folder of the test's own.
class BakeFixture : public testing::Test {
protected:
    void Put(const std::string& path, std::string_view text) { WriteFile(folders.source / path, text); }
    void Remove(const std::string& path) { std::filesystem::remove(folders.source / path); }

    bool IsBaked(const std::string& path) const { return std::filesystem::exists(folders.output / path); }
    std::string Baked(const std::string& path) const { return ReadFile(folders.output / path); }

    /// Bakes, and gives the errors, one a line.
    std::string Errors() const { return fmt::format("{}", fmt::join(Bake(folders).errors, "\n")); }

    TemporaryFolder root;
    Folders folders{root.Path() / "assets", root.Path() / "baked", root.Path() / "cache"};
};

}  // namespace bake
