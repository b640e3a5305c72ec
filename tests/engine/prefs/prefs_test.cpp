/*
 * Runs an engine on a temporary folder and checks what its preferences leave on disk when a frame
 * ends, the game quits, the disk is full or the file is damaged. Start ends the old run before it
 * begins the next, so calling it again acts as quitting and restarting. OnDisk reads a copy of the
 * folder and leaves the running game undisturbed.
 */
#include "engine/prefs/prefs.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/trace.h"
#include "engine/prefs/pref_store.h"
#include "support/temporary_folder.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;
namespace fs = std::filesystem;

namespace {

/// While it lives, no file may grow beyond a size.
class FullDisk {
public:
    // Going over the limit raises SIGXFSZ, which would end the process. Ignored, it makes the
    // write fail with an error instead, so it has to be ignored before the limit is set.
    explicit FullDisk(rlim_t bytes) : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit is lowered. The hard one stays, because a process without privileges
        // couldn't raise it again.
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _before;
};

class PrefsTest : public testing::Test {
protected:
    void Start() {
        // Ending the old run writes its last changes and frees the folder, which a second store
        // would otherwise be refused.
        run.reset();
        run.emplace(EngineOptions{.dataFolder = folder.Path(), .trace = true});
        Prefs::Open();
    }

    /// What a start would find if the power went now.
    PrefMap OnDisk() const {
        // The running game holds the original folder, so only a copy can be opened.
        const TemporaryFolder copy;
        fs::copy(folder.Path(), copy.Path());
        return PrefStore(copy.Path()).Read();
    }

    TemporaryFolder folder;
    // Declared after the folder and so destroyed first, while there is still somewhere to write
    // the last changes.
    std::optional<Engine> run;
};

TEST_F(PrefsTest, AFramesChangesLandTogetherAtItsEndAndTheLastOnesOnQuitting) {
    // The length is given because the text holds a zero byte, where a plain C string would end.
    const std::string awkward("it's \0 고양이", 16);
    Start();
    Prefs::SetInt("coins", -5);
    Prefs::Save();
    Prefs::SetString("hat", "12");
    // Even Save writes nothing before the frame has ended.
    EXPECT_EQ(OnDisk(), PrefMap{});
    run->Update();
    EXPECT_EQ(OnDisk(), (PrefMap{{"coins", -5}, {"hat", "12"}}));
    // The text "12" isn't converted to a number, so the default comes back.
    EXPECT_EQ(Prefs::GetInt("hat", 7), 7);

    Prefs::DeleteAll();
    Prefs::SetString(awkward, awkward);
    Start();
    EXPECT_EQ(Prefs::All(), (PrefMap{{awkward, awkward}}));
}

TEST_F(PrefsTest, WhereverTheDiskFillsAChangeIsWholeOrAbsentAndLandsLater) {
    Start();
    int refusals = 0;
    for (int round = 1; round <= 16; ++round) {
        const PrefMap before = Prefs::All();
        Prefs::SetInt("coins", round);
        Prefs::SetString("cats", std::string(10'000, 'a' + round));
        {
            // The room grows from 2,000 to 32,000 bytes beyond the log's present size, while each
            // round stores 10,000 characters. Early rounds are thus refused and later ones fit,
            // with the limit falling at different points of the write.
            const FullDisk full(fs::file_size(folder / "prefs.db-wal") + round * 2'000);
            run->Update();
        }
        const bool refused = !Trace::Take(Trace::Kind::Error).empty();
        refusals += refused;
        EXPECT_TRUE(OnDisk() == (refused ? before : Prefs::All())) << round;

        // The limit is gone by now, so a refused change gets six seconds of frames to land without
        // being set again.
        for (int frame = 0; frame < 6 * 60; ++frame) run->Update();
        EXPECT_TRUE(OnDisk() == Prefs::All()) << round;
    }
    EXPECT_GT(refusals, 0);
    EXPECT_LT(refusals, 16);
}

TEST_F(PrefsTest, TheGameStartsOnAFullDisk) {
    // The store is a temporary and lets go of the folder at the end of this statement, before the
    // engine opens it.
    PrefStore(folder.Path()).Write({{"coins", 5}}, {"coins"});
    const FullDisk full(0);
    Start();
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
}

TEST_F(PrefsTest, ADamagedFileIsMovedAsideAndTheLastGoodStartTakesItsPlace) {
    const fs::path file = folder / "prefs.db";
    const std::function<void()> damages[] = {
        [&] { std::ofstream(file) << "This is no database, though it is long enough to be taken for one."; },
        [&] { fs::resize_file(file, 0); },
        [&] { fs::resize_file(file, 5000); },
        [&] { std::fstream(file).seekp(4096) << std::string(64, '\x7f'); },
    };
    Start();
    Prefs::SetInt("coins", 5);
    // This restart finds a sound file with 5 in it, and that is the state each later recovery
    // returns to.
    Start();
    int number = 0;
    for (const auto& damage : damages) {
        Prefs::SetInt("coins", 6);
        // Quitting first writes the 6 and closes the file, so the damage hits a finished file.
        run.reset();
        damage();
        const auto size = fs::file_size(file);
        Start();
        EXPECT_EQ(Prefs::GetInt("coins"), 5) << number;
        // The damaged file is kept at its full size under a number that goes up each time, so
        // earlier ones aren't overwritten.
        EXPECT_EQ(fs::file_size(folder / fmt::format("prefs.db.damaged-{}", ++number)), size);
    }
}

TEST_F(PrefsTest, WithTheGoodCopyDamagedTooTheGameStartsAfresh) {
    for (const char* name : {"prefs.db", "prefs.last-good.db"}) std::ofstream(folder / name) << std::string(999, 'x');
    Start();
    Prefs::SetInt("coins", 1);
    run->Update();
    EXPECT_EQ(OnDisk(), (PrefMap{{"coins", 1}}));
}

TEST_F(PrefsTest, AFolderInUseIsRefused) {
    Start();
    EXPECT_THAT([&] { PrefStore{folder.Path()}; }, ThrowsMessage<std::runtime_error>(HasSubstr("Another copy")));
}

}  // namespace
