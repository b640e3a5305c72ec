/*
 * Plays the game with random moves and fails when something goes wrong. Each round makes one
 * weighted move, checks the wallet, pauses and checks again, then looks for logged errors and
 * notes the places it has met. Most touches go through Press and Lift, which remember whether the
 * finger is down, so one move may leave it there for the next. All choices draw on one seeded
 * generator, so an added or dropped draw changes every move after it.
 */
#include "journeys/monkey.h"

#include "data/d_game_key_bundle.h"
#include "data/game_data.h"
#include "engine/core/screen.h"
#include "engine/render/graphics.h"
#include "engine/time/clock.h"
#include "journeys/mini_game_steps.h"
#include "journeys/tutorial_steps.h"

using namespace Tuvani::Velvetpaw;
using namespace std::chrono_literals;
using drive::Selector;

namespace {

constexpr size_t DIARY_LINES = 30;
constexpr int MOVES_A_MOOD = 40;
constexpr int SECOND = Time::FRAMES_PER_SECOND;
/// In a mini game the way out is often the only button, and would end every visit at once.
constexpr double LIKING_FOR_THE_WAY_OUT = 0.03;
// The weight of aiming at no object at all, beside 1 for an object never aimed at.
constexpr double LIKING_FOR_NOTHING = 0.02;
constexpr int TRIES_FOR_THE_UNCOVERED = 8;

/// All that coins can buy, as the length of its stored records.
/// Every stored record that a payment can add to, one a line.
std::string Possessions() {
    using namespace DGameKeyBundle;
    std::string records;
    // Whatever else coins can buy needs its key here, or CheckWallet takes the purchase for a
    // loss.
    for (const char* key : {UserCat, Content_ToyData, Content_FoodData, Cat_customizeDic, HiddenShowcase}) {
        records += fmt::format("{}: {}\n", key, Prefs::GetString(key));
    }
    return records;
}

}  // namespace

// The weights are relative and add up to 95.87: a tap comes in about 42 of 100 moves, a restart
// once in some 640.
const Monkey::Move Monkey::MOVES[] = {
    {"tap", 40, &Monkey::TapSomething},
    {"two taps", 6, &Monkey::TapTwoThings},
    {"stray tap", 8, &Monkey::TapAnywhere},
    {"drag", 8, &Monkey::DragSomething},
    {"carry", 12, &Monkey::CarryACat},
    {"swipe", 10, &Monkey::Swipe},
    {"finger stays", 3, &Monkey::LeaveFingerDown},
    {"back", 1.2, &Monkey::PressBack},
    {"key", 1, &Monkey::PressAnotherKey},
    {"focus", 1.5, &Monkey::LoseFocus},
    {"resize", 1, &Monkey::Resize},
    {"clock", 1, &Monkey::JumpClock},
    {"restart", 0.15, &Monkey::Restart},
    {"watch", 1, &Monkey::Watch},
    {"draw", 0.02, &Monkey::Draw},
    {"skill", 2, &Monkey::BorrowSkill},
};

void Monkey::Play(double seconds) {
    // What was spent between two calls is not judged: from 0 the first check can see no payment.
    _coins = 0;
    for (const double end = SecondsPlayed() + seconds; SecondsPlayed() < end;) {
        MakeAMove();
        CheckWallet();
        Pause();
        // A payment may also come during the pause, from what the move has set going.
        CheckWallet();
        if (!_game.Happened().errors.empty()) _game.Fail("An error was logged.");
        // Only after the look at the errors, which would otherwise be lost.
        _game.ForgetHistory();
        _places.insert(_game.Scene());
        for (const auto popup : _popups.Matches()) _places.insert(popup->Name());
        if (_game.WantsToQuit()) Restart();
    }
    Lift();
}

// The game's frame count starts again with a restart, so Restart adds the old count to the earlier
// runs first.
double Monkey::SecondsPlayed() const { return static_cast<double>(_framesOfEarlierRuns + _game.Frame()) / SECOND; }

std::string Monkey::Diary() const { return fmt::format("{}", fmt::join(_diary, "\n")); }

void Monkey::MakeAMove() {
    std::vector<double> weights;
    for (const Move& move : MOVES) weights.push_back(move.weight);
    const Move& move = MOVES[std::discrete_distribution(weights.begin(), weights.end())(_random)];
    if (_diary.size() == DIARY_LINES) _diary.pop_front();
    // The line is written before the move is made, because moves append their targets and values
    // to it.
    _diary.push_back(fmt::format("{:7} {}: {}", _game.Frame(), _game.Scene(), move.name));
    std::invoke(move.make, this);
}

void Monkey::Pause() {
    // About once in 40 moves the pace changes, and it stays until the next change. At 0 the moves
    // follow each other without a pause.
    if (OneIn(MOVES_A_MOOD)) _longestPause = OneOf({0, 10, SECOND / 2, SECOND, 2 * SECOND});
    _game.WaitFrames(Between(0, _longestPause));
}

void Monkey::CheckWallet() {
    const int coinsBefore = std::exchange(_coins, MiniGames::Wallet(_game));
    const std::string possessionsBefore = std::exchange(_possessions, Possessions());
    if (_coins < 0) _game.Fail(fmt::format("The wallet holds {} coins.", _coins));
    // A payment and its record must fall between the same two checks. From 50 coins to 30 with the
    // records unchanged, it fails with 20 coins; with any record changed, it passes.
    if (_coins < coinsBefore && _possessions == possessionsBefore) {
        _game.Fail(fmt::format("{} coins were paid, and nothing was stored for them:\n{}", coinsBefore - _coins,
                               _possessions));
    }
}

void Monkey::TapSomething() {
    const Vec2 point = AimAtAnything();
    for (int taps = OneOf({1, 1, 1, 1, 2, 5}); taps > 0; --taps) TapAt(point);
}

void Monkey::TapTwoThings() {
    // Both points are chosen before the first tap, so the second may hit whatever the first has
    // brought up there.
    for (const Vec2& point : {AimAtAnything(), AimAtAnything()}) {
        Press(point);
        Lift();
    }
}

void Monkey::DragSomething() {
    Press(AimAtAnything());
    for (int legs = Between(1, 3); legs > 0; --legs) {
        const Vec2 to = OneIn(2) ? AimAtAnything() : AnyPoint();
        _game.Slide(to, OneOf({0.0, 0.2, 0.6}));
    }
    Lift();
}

void Monkey::CarryACat() {
    if (!_game.Sees(_cats)) return DragSomething();
    Press(Aim({_cats}));
    _game.Slide(AnyPoint(), 0.15);
    if (OneIn(4)) {
        // Five pixels from the left or right edge at half height: (5, 360) or (1275, 360) in a
        // window of 1280 x 720.
        _game.Slide({OneOf({5.0f, Screen::Size().x - 5}), Screen::Size().y / 2}, 0.2);  // the view scrolls
        _game.WaitFrames(Between(0, 3 * SECOND));
    }
    _game.Slide(Aim({_seats}), 0.3);
    _game.WaitFrames(Between(0, SECOND / 4));
    // One time in ten the cat stays in hand, and the next moves meet the game in that state until
    // something lifts the finger.
    if (!OneIn(10)) Lift();
}

void Monkey::Swipe() {
    Press(AnyPoint());
    const Vec2 to = AnyPoint();
    _game.Slide(to, OneOf({0.05, 0.15, 0.4}));
    Lift();
}

void Monkey::LeaveFingerDown() {
    Press(AimAtAnything());
    _game.WaitFrames(Between(0, 2 * SECOND));
}

void Monkey::PressAnotherKey() {
    if (OneIn(2)) return _game.TurnWheel(static_cast<float>(Between(-5, 5)));
    _game.Press(OneOf({Key::Left, Key::Right, Key::Up, Key::Down, Key::Space, Key::Enter, Key::RightMouseButton}));
}

void Monkey::LoseFocus() {
    _game.SetFocus(false);
    // The touch counts as over with the focus, so no Up is sent for it later.
    _isFingerDown = false;
    if (OneIn(3)) JumpClock();
    _game.WaitFrames(Between(0, 2 * SECOND));
    _game.SetFocus(true);
}

void Monkey::Resize() {
    const auto [width, height] = OneOf<std::pair<int, int>>(
        {{1280, 720}, {1280, 720}, {1024, 768}, {1560, 720}, {1920, 1080}, {640, 360}, {720, 900}, {2000, 500}});
    _diary.back() += fmt::format(" {} x {}", width, height);
    _game.Resize(width, height);
}

void Monkey::JumpClock() {
    // The jumps go from half a minute to 400 days, and also backwards. More than a day is the
    // likeliest, as 25h stands there twice.
    const auto by = OneOf<std::chrono::seconds>({30s, 10min, 1h, 25h, 25h, 400 * 24h, -10min, -25h});
    _diary.back() += fmt::format(" {} s", by.count());
    _game.JumpClock(by);
}

void Monkey::Restart() {
    using enum host::AdvertOutcome;
    // Set for the coming run: half of the runs grant the advert's reward, the others see it closed
    // or failing.
    _game.options.advert = OneOf({Reward, Reward, Close, Fail});
    _framesOfEarlierRuns += _game.Frame();
    _isFingerDown = false;
    _game.Restart(OneOf<std::chrono::seconds>({0s, 5min, 25h}));
}

void Monkey::Watch() { _game.WaitFrames(Between(2 * SECOND, 15 * SECOND)); }

void Monkey::Draw() { Graphics::CaptureFrame(); }

/// Chance alone would hardly finish a lesson or win a game. A bot may well give up on what the monkey has left it.
void Monkey::BorrowSkill() {
    if (_game.IsLoading()) return;
    // The bot touches the screen by itself, so the monkey's finger must be off it.
    Lift();
    const auto isHere = [this](const MiniGameBot& bot) {
        return _game.Scene() == GameData::GetGameSceneName(bot.game);
    };
    const auto bot = std::ranges::find_if(MiniGameBot::All(), isHere);
    // A bot that gives up here is no failure of the test, so the shot is put aside and restored
    // after the attempt.
    const auto failureShot = std::exchange(_game.failureShot, {});
    try {
        if (bot != MiniGameBot::All().end()) {
            if (_game.Count(_popups) == 0) OneIn(3) ? bot->playUntilLost(_game) : bot->playUntilWon(_game);
        } else if (_game.Scene() == GameData::ContentSelectInsideScene && !tutorial_steps::IsOver()) {
            for (int steps = Between(1, 40); steps > 0; --steps) tutorial_steps::TakeNextStep(_game);
        }
    } catch (const std::exception&) {
        _diary.back() += " in vain";
        // The bot may have stopped in the middle of a touch, which _isFingerDown does not know
        // about.
        _game.Up();
    }
    _game.failureShot = failureShot;
}

void Monkey::TapAt(Vec2 point) {
    Press(point);
    _game.WaitFrames(Between(0, 6));
    Lift();
}

void Monkey::Press(Vec2 point) {
    // A finger that an earlier move left down goes up first, so no second Down follows without an
    // Up.
    Lift();
    _isFingerDown = true;
    _game.Down(point);
}

void Monkey::Lift() {
    if (std::exchange(_isFingerDown, false)) _game.Up();
}

Vec2 Monkey::AnyPoint() { return {Between(0, Screen::Width() - 1), Between(0, Screen::Height() - 1)}; }

Vec2 Monkey::Aim(std::initializer_list<Selector> kinds) {
    // The empty target keeps the list filled, so there is something to choose even when nothing is
    // shown.
    std::vector<Object> targets{nullptr};
    std::vector<double> likings{LIKING_FOR_NOTHING};
    for (const Selector& kind : kinds) {
        for (const Object object : kind.Matches()) {
            if (!drive::IsShown(*object)) continue;
            // What was aimed at often becomes less likely, but never impossible: 1 at first, 0.5
            // after 3 times, 0.1 after 99. An object that matches two kinds is listed twice, which
            // doubles its chance.
            double liking = 1 / std::sqrt(1 + _timesAimedAt[object->Path()]);
            if (object->Name().starts_with("Back")) liking *= LIKING_FOR_THE_WAY_OUT;
            targets.push_back(object);
            likings.push_back(liking);
        }
    }
    std::discrete_distribution choice(likings.begin(), likings.end());
    Object target;
    // Covered targets are drawn again. If the last try is covered too, it is used all the same, so
    // covered things also get touched now and then.
    for (int tries = 0; tries < TRIES_FOR_THE_UNCOVERED; ++tries) {
        target = targets[choice(_random)];
        if (!target || drive::ObstacleToTapping(*target).empty()) break;
    }
    if (!target) return AnyPoint();
    ++_timesAimedAt[target->Path()];
    _diary.back() += " " + target->Path();
    return drive::ScreenPointOf(*target);
}
