/*
 * Gives a journey its folders, takes its shots and turns logged errors into test failures. The
 * constructor ties the driver to the fresh data folder before anything is launched; the destructor
 * collects errors, keeps a last picture of a failed run and quits. Shots go to a folder named
 * after the running test.
 */
#include "journeys/journey.h"

#include "engine/core/screen.h"

namespace {

namespace fs = std::filesystem;

struct Shape {
    const char* name;
    int width;
    int height;
};

constexpr Shape SHAPES[] = {{"16x9", 1280, 720}, {"4x3", 1024, 768}, {"13x6", 1560, 720}};
constexpr int FRAMES_TO_ADAPT = 3;
constexpr int MOST_ERRORS_REPORTED = 10;

fs::path ShotFolderOfThisTest() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string name = fmt::format("{}.{}", test.test_suite_name(), test.name());
    // Parameterised tests have slashes in their names, which would otherwise split the folder into
    // several.
    std::ranges::replace(name, '/', '_');
    return engine::ExecutableFolder().parent_path() / "shots" / name;
}

/// An error in a per-frame hook comes thousands of times, so each is reported once.
void ReportErrors(const std::vector<std::string>& errors) {
    std::set<std::string> reported;
    for (const std::string& error : errors) {
        if (reported.size() == MOST_ERRORS_REPORTED) break;
        if (!reported.insert(error).second) continue;
        ADD_FAILURE() << "Logged " << std::ranges::count(errors, error) << " time(s): " << error;
    }
}

}  // namespace

Journey::Journey() : _shotFolder(ShotFolderOfThisTest()) {
    options.engine.dataFolder = _dataFolder.Path();
    failureShot = _shotFolder / "failure.png";
    // A picture left by an earlier run would pass for this run's, and would keep the destructor
    // from saving a new one.
    fs::remove(failureShot);
}

Journey::~Journey() {
    // Comes first, because an error reported here makes HasFailure true and so earns a picture.
    // The picture needs a running game, so Quit follows it, and errors logged while quitting are
    // reported last.
    ReportErrors(TakeErrors());
    if (HasFailure() && IsRunning() && !fs::exists(failureShot)) {
        engine::Guarded([&] {
            SaveShot(failureShot);
            fmt::print("The last frame: {}\n", failureShot.string());
        });
    }
    Quit();
    ReportErrors(TakeErrors());
}

void Journey::Shot(const std::string& name) {
    if (std::getenv("VELVETPAW_SHOTS")) SaveShot(_shotFolder / (name + ".png"));
}

void Journey::KeepBesideShots(const fs::path& file) {
    if (!std::getenv("VELVETPAW_SHOTS")) return;
    fs::create_directories(_shotFolder);
    fs::copy_file(file, _shotFolder / file.filename(), fs::copy_options::overwrite_existing);
}

void Journey::ShotAtEachShape(const std::string& name) {
    const auto adaptTo = [this](const Shape& shape) {
        Resize(shape.width, shape.height);
        WaitFrames(FRAMES_TO_ADAPT);
    };
    const Shape before{"", engine::Screen::Width(), engine::Screen::Height()};
    for (const Shape& shape : SHAPES) {
        adaptTo(shape);
        Shot(fmt::format("{}-{}", name, shape.name));
    }
    // Later steps of the journey tap and look at the size they started with.
    adaptTo(before);
}
