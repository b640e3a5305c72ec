#pragma once

#include <deque>
#include <map>
#include <random>
#include <set>
#include <string>

#include "drive/driver.h"

/// Plays without sense and without patience. It prefers what reacts and what it has seldom touched, and now and then
/// borrows a bot's skill, so that it gets everywhere. The same seed gives the same moves.
class Monkey {
public:
    Monkey(drive::Driver& game, unsigned seed) : _game(game), _random(seed) {}

    /// Fails at the first logged error, and at the first coin that is owed or was paid for nothing. Ends with the
    /// finger lifted and the window focused.
    void Play(double seconds);

    /// Over all restarts.
    double SecondsPlayed() const;
    /// The scenes and popups that it has met.
    const std::set<std::string>& Places() const { return _places; }
    /// Its last moves, a line each.
    std::string Diary() const;

private:
    using Vec2 = engine::Vec2;
    using Object = engine::Ref<engine::SceneObject>;

    struct Move {
        const char* name;
        double weight;
        void (Monkey::*make)();
    };
    static const Move MOVES[];

    void MakeAMove();
    void Pause();
    void CheckWallet();

    void TapSomething();
    void TapTwoThings();
    void TapAnywhere() { TapAt(AnyPoint()); }
    void DragSomething();
    void CarryACat();
    void Swipe();
    void LeaveFingerDown();
    void PressBack() { _game.Back(); }
    void PressAnotherKey();
    void LoseFocus();
    void Resize();
    void JumpClock();
    void Restart();
    void Watch();
    void Draw();
    void BorrowSkill();

    void TapAt(Vec2 point);
    void Press(Vec2 point);
    void Lift();
    Vec2 AnyPoint();
    /// Where one of the shown objects of those kinds is; any point if there is none.
    Vec2 Aim(std::initializer_list<drive::Selector> kinds);
    Vec2 AimAtAnything() { return Aim({_controls, _bodies}); }

    int Between(int least, int most) { return std::uniform_int_distribution(least, most)(_random); }
    bool OneIn(int count) { return Between(1, count) == 1; }
    template <class T>
    T OneOf(std::initializer_list<T> choices) {
        return choices.begin()[Between(0, static_cast<int>(choices.size()) - 1)];
    }

    drive::Driver& _game;
    // Kept, as a selector learns which classes match.
    const drive::Selector _controls = drive::With("IPointerDownHandler");
    const drive::Selector _bodies = drive::With("Collider");
    const drive::Selector _cats = drive::With("CatModel");
    const drive::Selector _seats = drive::With("ToyInteraction");
    const drive::Selector _popups = drive::With("PopupUIBase");
    std::mt19937 _random;
    std::map<std::string, int> _timesAimedAt;
    std::set<std::string> _places;
    std::deque<std::string> _diary;
    int _framesOfEarlierRuns = 0;
    int _longestPause = 30;  // frames
    int _coins = 0;
    std::string _possessions;
    bool _isFingerDown = false;
};
