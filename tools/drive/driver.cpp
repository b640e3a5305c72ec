/*
 * Plays a game by feeding it input and running its updates, so play advances only when a call here
 * runs frames. Finger and key calls feed the engine and then pass through WaitFrames, while the
 * waits test a condition between frames. Selectors are matched afresh at every look, because
 * objects come and go as frames run. Sounds, events and errors are drained from the engine's trace
 * into one history. A wait that runs out ends in Fail, which adds the state of the screen to the
 * exception.
 */
#include "drive/driver.h"

#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/core/trace.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/device_choice.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock.h"
#include "host/command_line.h"
#include "host/window.h"

namespace drive {
namespace {

using namespace engine;

constexpr int FRAMES_AFTER_LIFTING = 2;
/// What is still moving after this long, such as a walking cat, is tapped on the move.
constexpr double LONGEST_SETTLING = 0.75;
/// Many things in the world take taps through the UI, so a cover over them is waited out only for this long.
constexpr double LONGEST_COVER_IN_THE_WORLD = 3;
constexpr float RESTING_PIXELS_A_FRAME = 0.5f;
constexpr int MOST_LINES_LISTED = 80;

// Rounds to the nearest frame, so a time shorter than half a frame becomes 0 frames.
int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds * Time::FRAMES_PER_SECOND)); }

void Collect(Trace::Kind kind, std::vector<std::string>& into) {
    std::ranges::move(Trace::Take(kind), std::back_inserter(into));
}

/// Tells, frame by frame, which match of a selector a patient player would tap.
class TapWatch {
public:
    explicit TapWatch(const Selector& selector) : _selector(selector) {}

    // Meant to be called once per frame, since it counts calls as frames. A new target is never
    // ready on its first frame: it has no earlier point to compare with, and the distance from
    // another object's point would mean nothing.
    bool IsReady() {
        const Ref<SceneObject> previous = std::exchange(_target, Scenes::IsLoading() ? nullptr : Choose());
        if (!_target) return false;
        const Vec2 last = std::exchange(_point, ScreenPointOf(*_target));
        _framesInView = _target == previous ? _framesInView + 1 : 0;
        if (_framesInView == 0) return false;
        // A target that moves less than half a pixel between two frames is at rest; one that keeps
        // moving is accepted after LONGEST_SETTLING.
        return Distance(last, _point) < RESTING_PIXELS_A_FRAME || _framesInView >= FramesIn(LONGEST_SETTLING);
    }

    Vec2 Point() const { return _point; }

    std::string Obstacle() const {
        if (Scenes::IsLoading()) return "a scene is still loading";
        if (!_obstacle.empty()) return _obstacle;
        return _selector.Matches().empty() ? "no active object matches" : "it is off the screen, shrunk or faded out";
    }

private:
    // Takes the first shown match with nothing in its way. Failing that, it remembers the first
    // covered match outside the UI and gives it only after the cover has lasted long enough; a
    // covered UI match is never given.
    Ref<SceneObject> Choose() {
        _obstacle.clear();
        Ref<SceneObject> coveredInTheWorld;
        for (const Ref<SceneObject> match : _selector.Matches()) {
            if (!IsShown(*match)) continue;
            _obstacle = ObstacleToTapping(*match);
            if (_obstacle.empty()) return match;
            if (!coveredInTheWorld && !IsUi(*match)) coveredInTheWorld = match;
        }
        // Counts frames in which no match was free but one in the world was covered. A frame with
        // neither starts the count again.
        _framesCovered = coveredInTheWorld ? _framesCovered + 1 : 0;
        return _framesCovered > FramesIn(LONGEST_COVER_IN_THE_WORLD) ? coveredInTheWorld : nullptr;
    }

    // Only a reference, so the selector must outlive the watch.
    const Selector& _selector;
    Ref<SceneObject> _target;
    Vec2 _point{0, 0};
    std::string _obstacle;
    int _framesInView = 0;
    int _framesCovered = 0;
};

bool IsWorthListing(const Sighting& sighting) {
    const auto isSeenOrTouched = [](const std::string& component) {
        return component == "Sprite" || component == "Image" || component == "HitArea" || component == "Button" ||
               component.ends_with("Collider");
    };
    return sighting.shown &&
           (sighting.text || sighting.animation || std::ranges::any_of(sighting.components, isSeenOrTouched));
}

}  // namespace

host::RunOptions Driver::DefaultOptions() {
    host::RunOptions options;
    // A fixed start keeps whatever depends on the date the same from run to run.
    options.engine.now = host::ParseUtcTime("2026-03-01T10:00:00Z");
    options.engine.trace = true;
    return options;
}

Driver::Driver(host::RunOptions options) : options(std::move(options)) {}

// Defined here, where host::Window is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
Driver::~Driver() = default;

void Driver::SetPref(const std::string& key, PrefValue value) {
    if (IsRunning()) throw std::logic_error("SetPref must come before Launch, or after Quit.");
    // Held back until Launch writes it to the data folder. Setting a key twice keeps the later
    // value.
    _prefsToStore[key] = std::move(value);
}

void Driver::Launch() {
    if (IsRunning()) throw std::logic_error("The game is running already.");
    if (!_prefsToStore.empty()) {
        std::set<std::string> keys;
        // The keys are copied before the exchange below empties the map. Emptying it means a later
        // launch does not write the same values over the player's progress.
        for (const auto& [key, value] : _prefsToStore) keys.insert(key);
        PrefStore(options.engine.dataFolder).Write(std::exchange(_prefsToStore, {}), keys);
    }
    // Drops sounds and events left from an earlier run, while errors not yet taken stay.
    ForgetHistory();
    _frame = 0;
    _run = std::make_unique<host::GameRun>(options);
    _run->Begin([this] {
        // Opened at the first launch and kept for later ones, so a restart reuses the same
        // surface.
        if (!_surface) _surface = host::Window::OpenOffscreen();
        // The surface shows nothing: pictures are taken by drawing into textures.
        return MakeChosenDevice([](const soft::Target&) {});
    });
}

void Driver::Launch(const std::string& scene) {
    // The scene stays in the options, so Restart begins there again.
    options.scene = scene;
    Launch();
}

void Driver::Quit() {
    if (!IsRunning()) return;
    // Read while the run still exists. The next Launch starts its clock from this value, and
    // Restart adds the time away to it.
    options.engine.now = Time::UtcNow();
    Happened();
    _run.reset();
    Happened();  // what went wrong while shutting down counts too
}

void Driver::Restart(std::chrono::seconds away) {
    // Quit returns quietly when nothing runs, so without this check a Restart could act as a first
    // launch.
    RequireRunning();
    Quit();
    *options.engine.now += away;
    Launch();
}

void Driver::RequireRunning() const {
    if (!IsRunning()) throw std::logic_error("The game is not running: Launch it first.");
}

void Driver::WaitFrames(int count) {
    RequireRunning();
    // The frame is counted after its update, so one that throws is not included.
    for (int i = 0; i < count; ++i, ++_frame) RunFrame(*_run);
}

void Driver::WaitSeconds(double seconds) { WaitFrames(FramesIn(seconds)); }

// Tests the condition before the first frame and again after the last: a wait of 10 frames makes
// up to 11 tests, and a wait of 0 seconds still makes one.
bool Driver::TryWaitUntil(const std::function<bool()>& condition, double seconds) {
    RequireRunning();
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        WaitFrames();
    }
    return true;
}

void Driver::WaitUntil(const std::string& what, const std::function<bool()>& condition, Patience patience) {
    if (TryWaitUntil(condition, patience.seconds)) return;
    Fail(fmt::format("Waited {} s in vain until {}.", patience.seconds, what), patience.place);
}

Sighting Driver::WaitFor(const Selector& selector, Patience patience) {
    WaitUntil(selector.Description() + " is shown", [&] { return Sees(selector); }, patience);
    // No frame runs between the wait and this look, so the match that ended the wait can still be
    // found.
    return Find(selector);
}

void Driver::WaitUntilGone(const Selector& selector, Patience patience) {
    WaitUntil(selector.Description() + " is gone", [&] { return !Sees(selector); }, patience);
}

void Driver::WaitForScene(const std::string& scene, Patience patience) {
    WaitUntil(
        fmt::format("the scene \"{}\" is ready", scene), [&] { return Scene() == scene && !IsLoading(); }, patience);
}

void Driver::WaitForSound(const std::string& key, Patience patience) {
    WaitUntil(fmt::format("the sound \"{}\" is heard", key), [&] { return Heard(key); }, patience);
}

void Driver::Down(Vec2 point) {
    RequireRunning();
    // Points here count from the top, the engine's from the bottom: on a screen 720 high, y 100 is
    // fed as 620. The unflipped point is kept for Up and Slide.
    InputFeed::FingerDown(FlipY(_finger = point));
    WaitFrames();
}

void Driver::Move(Vec2 point) {
    RequireRunning();
    InputFeed::FingerMove(FlipY(_finger = point));
    WaitFrames();
}

void Driver::Up(Vec2 point) {
    RequireRunning();
    InputFeed::FingerUp(FlipY(_finger = point));
    WaitFrames();
}

void Driver::Land(Vec2 point) {
    Down(point);
    WaitFrames(REST_FRAMES);
}

void Driver::Lift() {
    Up();
    WaitFrames(FRAMES_AFTER_LIFTING);
}

// Asks for the target before each step and covers 1/stepsLeft of the distance that remains. With 4
// steps from 0 to 100 the shares 1/4, 1/3, 1/2 and 1 give 25, 50, 75 and 100, so the last step
// lands on the target even if it moved. At least one step is made, however short the time.
void Driver::SlideTowards(const std::function<Vec2()>& target, double seconds) {
    for (int stepsLeft = std::max(1, FramesIn(seconds)); stepsLeft > 0; --stepsLeft) {
        Move(Lerp(_finger, target(), 1.0f / stepsLeft));
    }
}

void Driver::Slide(Vec2 to, double seconds) {
    SlideTowards([to] { return to; }, seconds);
}

void Driver::Slide(const Selector& to, double seconds) {
    const Sighting target = Find(to);
    // Follows the object while its reference holds, and otherwise heads for the point where it was
    // found.
    SlideTowards([&] { return target.object ? ScreenPointOf(*target.object) : target.screen; }, seconds);
}

void Driver::Tap(Vec2 point) {
    Land(point);
    Lift();
}

void Driver::TapWhenShown(const Selector& selector, Patience patience) {
    TapWatch watch(selector);
    if (!TryWaitUntil([&] { return watch.IsReady(); }, patience.seconds)) {
        Fail(fmt::format("Waited {} s in vain to tap {}: {}.", patience.seconds, selector.Description(),
                         watch.Obstacle()),
             patience.place);
    }
    // No frame has run since the watch approved this point, so the finger comes down where the
    // target was seen.
    Tap(watch.Point());
}

void Driver::Hold(Vec2 point, double seconds) {
    // Down runs a frame of its own, so the finger stays down one frame longer than the given time.
    Down(point);
    WaitSeconds(seconds);
    Lift();
}

void Driver::Swipe(Vec2 from, Vec2 to, double seconds) {
    Down(from);
    Slide(to, seconds);
    Lift();
}

void Driver::Press(Key key) {
    RequireRunning();
    // Both go in before the next update, so the game gets the press and the release together.
    InputFeed::KeyDown(key);
    InputFeed::KeyUp(key);
    WaitFrames(2);
}

void Driver::Type(const std::string& text) {
    RequireRunning();
    InputFeed::Text(text);
    WaitFrames();
}

void Driver::TurnWheel(float notches) {
    RequireRunning();
    InputFeed::Wheel(notches);
    WaitFrames();
}

void Driver::SetFocus(bool focused) {
    RequireRunning();
    _run->SetFocus(focused);
    WaitFrames();
}

void Driver::Resize(int width, int height) {
    RequireRunning();
    host::RequireScreenSize(width, height);
    Screen::Resize(width, height);
    WaitFrames();
}

void Driver::JumpClock(std::chrono::duration<double> by) {
    RequireRunning();
    Time::JumpWallClock(by);
}

std::vector<Sighting> Driver::FindAll(const Selector& selector) const {
    RequireRunning();
    std::vector<Sighting> sightings;
    // Each sighting is a snapshot: its point and texts do not follow later frames, though its
    // object reference can be asked again.
    for (const Ref<SceneObject> match : selector.Matches()) sightings.push_back(Inspect(*match));
    return sightings;
}

Ref<SceneObject> Driver::FirstShown(const Selector& selector) const {
    RequireRunning();
    for (const Ref<SceneObject> match : selector.Matches()) {
        if (IsShown(*match)) return match;
    }
    return {};
}

// An active match that is not shown is still returned, which lets PointOf say what and where it is
// instead of reporting that nothing was found.
Sighting Driver::Find(const Selector& selector) {
    if (const Ref<SceneObject> shown = FirstShown(selector)) return Inspect(*shown);
    const auto matches = selector.Matches();
    if (matches.empty()) Fail(fmt::format("Could not find {}.", selector.Description()), selector.WrittenAt());
    return Inspect(*matches.front());
}

int Driver::Count(const Selector& selector) const {
    RequireRunning();
    return static_cast<int>(selector.Matches().size());
}

bool Driver::Sees(const Selector& selector) const { return static_cast<bool>(FirstShown(selector)); }

Vec2 Driver::PointOf(const Selector& selector) {
    const Sighting sighting = Find(selector);
    if (!sighting.shown) {
        Fail(fmt::format("This is off the screen, shrunk or faded out: {}", Summary(sighting)), selector.WrittenAt());
    }
    return sighting.screen;
}

std::string Driver::Scene() const { return IsRunning() ? Scenes::ActiveName() : ""; }
bool Driver::IsLoading() const { return IsRunning() && Scenes::IsLoading(); }
bool Driver::WantsToQuit() const { return IsRunning() && Application::IsQuitRequested(); }

const PrefMap& Driver::StoredPrefs() const {
    RequireRunning();
    return Prefs::All();
}

// Moves new trace entries to the end of the history. The result refers to the driver's own lists,
// so later calls change what the caller sees; copy it to compare two moments.
const History& Driver::Happened() {
    Collect(Trace::Kind::Sound, _history.sounds);
    Collect(Trace::Kind::Event, _history.events);
    Collect(Trace::Kind::Error, _history.errors);
    return _history;
}

int Driver::TimesHeard(const std::string& soundKey) {
    return static_cast<int>(std::ranges::count(Happened().sounds, soundKey));
}

bool Driver::SawEvent(const std::string& analyticsName) {
    return std::ranges::count(Happened().events, analyticsName) > 0;
}

void Driver::ForgetHistory() {
    // Collects first, so that sounds and events still waiting in the trace are forgotten too, and
    // errors among them are kept.
    Happened();
    _history.sounds.clear();
    _history.events.clear();
}

std::vector<std::string> Driver::TakeErrors() {
    Happened();
    // Leaves an empty list behind, so an error is handed out once.
    return std::exchange(_history.errors, {});
}

int Driver::SaveShot(const std::filesystem::path& file) {
    RequireRunning();
    const Graphics::Screenshot shot = Graphics::CaptureFrame();
    if (!shot.texture) throw std::runtime_error("There is no graphics device to draw with.");
    std::error_code ignored;
    // A failure here is ignored, even for a bare file name without a folder, because WritePng then
    // decides whether the file can be written.
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (!shot.texture->WritePng(file)) throw std::runtime_error(fmt::format("Could not write {}.", file.string()));
    return shot.drawCalls;
}

std::string Driver::DescribeScreen() const {
    std::string lines;
    int count = 0;
    for (const Sighting& sighting : FindAll()) {
        // The count goes on past the limit so that the rest can be reported: 95 objects give 80
        // lines and "and 15 more".
        if (IsWorthListing(sighting) && ++count <= MOST_LINES_LISTED) lines += fmt::format("  {}\n", Summary(sighting));
    }
    if (count > MOST_LINES_LISTED) lines += fmt::format("  and {} more\n", count - MOST_LINES_LISTED);
    return lines;
}

void Driver::Fail(const std::string& why, std::source_location place) {
    std::string text = why;
    // Only a place in a path containing "tests/" is named; for others the text starts with the
    // reason itself.
    if (const std::string_view file = place.file_name(); file.find("tests/") != std::string_view::npos) {
        text = fmt::format("{}:{}: {}", file, place.line(), why);
    }
    text += fmt::format("\nScene \"{}\", frame {}.", Scene(), _frame);
    if (!failureShot.empty()) {
        // A screenshot that fails adds its reason to the text, so it does not replace the failure
        // being reported.
        try {
            SaveShot(failureShot);
            text += fmt::format(" Screenshot: {}", failureShot.string());
        } catch (const std::exception& error) {
            text += fmt::format(" No screenshot: {}", error.what());
        }
    }
    throw Failure(fmt::format("{}\nOn screen:\n{}", text, DescribeScreen()));
}

}  // namespace drive
