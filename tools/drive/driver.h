#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <source_location>
#include <stdexcept>
#include <string>
#include <vector>

#include "drive/inspector.h"
#include "drive/selector.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "host/game_run.h"

namespace host {
class Window;
}

namespace drive {

/// A wait ran out, or something was not there. The text names a screenshot and lists what was on screen.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// How many seconds of play a wait may take. It also notes the caller's line, for the failure's text.
struct Patience {
    Patience(double seconds = 30, std::source_location place = std::source_location::current())
        : seconds(seconds), place(place) {}

    double seconds;
    std::source_location place;
};

/// What has happened since the launch, oldest first.
struct History {
    std::vector<std::string> sounds;
    std::vector<std::string> events;
    std::vector<std::string> errors;
};

/// Plays the real game without a window, as fast as the machine allows, and only by doing what a player can do.
/// Screen points are pixels from the top left. See docs/driver.md.
class Driver {
public:
    using Vec2 = engine::Vec2;

    static constexpr double DRAG_SECONDS = 0.5;
    static constexpr double SWIPE_SECONDS = 0.15;

    /// Seed 1, English, 1280 x 720, and the clock at 2026-03-01T10:00:00Z.
    static host::RunOptions DefaultOptions();

    explicit Driver(host::RunOptions options = DefaultOptions());
    virtual ~Driver();

    /// Read at each launch.
    host::RunOptions options;
    /// Where a Failure leaves its screenshot.
    std::filesystem::path failureShot;

    // Starting and stopping

    /// Writes into the saved game, which must not be running.
    void SetPref(const std::string& key, engine::PrefValue value);
    void Launch();
    void Launch(const std::string& scene);
    /// As on closing the window. The wall clock keeps its time for the next launch.
    void Quit();
    /// Quits, lets some time pass, and launches again on the same data folder.
    void Restart(std::chrono::seconds away = {});
    bool IsRunning() const { return _run != nullptr; }

    // Waiting

    void WaitFrames(int count = 1);
    void WaitSeconds(double seconds);
    void WaitUntil(const std::string& what, const std::function<bool()>& condition, Patience patience = {});
    /// Until a match is shown.
    Sighting WaitFor(const Selector& selector, Patience patience = {});
    void WaitUntilGone(const Selector& selector, Patience patience = {});
    /// Until that scene is there and its fade is over.
    void WaitForScene(const std::string& scene, Patience patience = {});
    /// Returns at once if it was heard since the last ForgetHistory.
    void WaitForSound(const std::string& key, Patience patience = {});

    // The finger. Down, Move and Up take one update each.

    void Down(Vec2 point);
    void Move(Vec2 point);
    void Up(Vec2 point);
    void Up() { Up(_finger); }
    /// Moves the finger, which is down, in a straight line.
    void Slide(Vec2 to, double seconds = DRAG_SECONDS);
    /// The same towards an object, following it if it moves.
    void Slide(const Selector& to, double seconds = DRAG_SECONDS);
    void Tap(Vec2 point);
    /// Taps where a shown match is now, whatever lies over it.
    void Tap(const Selector& selector) { Tap(PointOf(selector)); }
    /// Waits until a match is shown, is not covered and has come to rest, and no scene is loading; then taps it.
    void TapWhenShown(const Selector& selector, Patience patience = {});
    void Hold(Vec2 point, double seconds);
    void Hold(const Selector& selector, double seconds) { Hold(PointOf(selector), seconds); }

    /// Each end is a point or a selector. The finger rests for a moment at both.
    template <class From = Vec2, class To = Vec2>
    void Drag(const From& from, const To& to, double seconds = DRAG_SECONDS) {
        Land(from);
        Slide(to, seconds);
        WaitFrames(REST_FRAMES);
        Lift();
    }
    /// A quick drag that lifts while the finger still moves.
    void Swipe(Vec2 from, Vec2 to, double seconds = SWIPE_SECONDS);

    // Keys and the desktop

    void Press(engine::Key key);
    void Back() { Press(engine::Key::Escape); }
    void Type(const std::string& text);
    void TurnWheel(float notches);
    void SetFocus(bool focused);
    void Resize(int width, int height);
    /// No update runs.
    void JumpClock(std::chrono::duration<double> by);

    // Looking

    /// All active matches, shown or not.
    std::vector<Sighting> FindAll(const Selector& selector = {}) const;
    /// The first shown match, else the first active one; fails if there is none.
    Sighting Find(const Selector& selector);
    int Count(const Selector& selector) const;
    bool Sees(const Selector& selector) const;
    /// The screen point of the first shown match; fails if there is none.
    Vec2 PointOf(const Selector& selector);
    /// A component of the first match that has one, for checks that the screen cannot answer.
    template <class T>
    engine::Ref<T> Get(const Selector& selector = {}) {
        return Find(selector.With(ClassName(typeid(T)))).object->template GetComponent<T>();
    }

    std::string Scene() const;
    bool IsLoading() const;
    bool WantsToQuit() const;
    /// Updates since the launch.
    int Frame() const { return _frame; }
    const engine::PrefMap& StoredPrefs() const;

    int TimesHeard(const std::string& soundKey);
    bool Heard(const std::string& soundKey) { return TimesHeard(soundKey) > 0; }
    bool SawEvent(const std::string& analyticsName);
    const History& Happened();
    /// Forgets the sounds and events so far. Errors stay until they are taken.
    void ForgetHistory();
    std::vector<std::string> TakeErrors();

    /// Draws the frame into a PNG file, and gives the number of draw calls.
    int SaveShot(const std::filesystem::path& file);
    /// A line for each shown object that has a picture, a text or a collider.
    std::string DescribeScreen() const;
    [[noreturn]] void Fail(const std::string& why, std::source_location place = std::source_location::current());

protected:
    /// Every update goes through here, for a driver that also draws or measures.
    virtual void RunFrame(host::GameRun& run) { run.Update(); }

private:
    static constexpr int REST_FRAMES = 3;

    void RequireRunning() const;
    engine::Ref<engine::SceneObject> FirstShown(const Selector& selector) const;
    bool TryWaitUntil(const std::function<bool()>& condition, double seconds);
    void SlideTowards(const std::function<Vec2()>& target, double seconds);
    void Land(Vec2 point);
    void Land(const Selector& selector) { Land(PointOf(selector)); }
    void Lift();

    std::unique_ptr<host::Window> _surface;  // declared first: its context must outlive the run's device
    std::unique_ptr<host::GameRun> _run;
    engine::PrefMap _prefsToStore;
    History _history;
    Vec2 _finger{0, 0};
    int _frame = 0;
};

}  // namespace drive
