#pragma once

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "support/temporary_folder.h"

using drive::Saying;
using drive::Selector;
using drive::With;

/// A test that plays the real game on a fresh data folder. It is a Driver: set `options` and preferences, Launch, and
/// play. A logged error that the test has not taken fails it. See docs/driver.md.
class Journey : public testing::Test, public drive::Driver {
public:
    /// Saves build/shots/<suite>.<test>/<name>.png, but only when VELVETPAW_SHOTS is set: drawing is slow.
    void Shot(const std::string& name);
    /// The same at 16:9, 4:3 and 13:6. The screen is resized either way, so that the journey always plays alike.
    void ShotAtEachShape(const std::string& name);
    /// Copies a file that the game wrote, a photo say, beside the shots, under the same condition.
    void KeepBesideShots(const std::filesystem::path& file);

protected:
    Journey();
    ~Journey() override;

    const std::filesystem::path& DataFolder() const { return _dataFolder.Path(); }

private:
    TemporaryFolder _dataFolder;
    std::filesystem::path _shotFolder;
};
