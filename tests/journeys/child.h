#pragma once

#include "journeys/diary.h"
#include "journeys/journey.h"
#include "journeys/world_steps.h"

/// Plays the whole game by touch, one visit at a time. It does whatever there is to do, buys whatever it can pay for,
/// and wins a mini game when nothing else is left.
class Child {
public:
    explicit Child(Journey& game) : _game(game) {}

    /// Starts the game, plays for about so many minutes, and leaves it running.
    void Visit(double minutes);
    /// Closes the window.
    void Leave();

    const Diary& GetDiary() const { return _diary; }
    Diary::Moment Now() const;

private:
    using CAT_TYPE = world_steps::CAT_TYPE;
    using TOY_TYPE = world_steps::TOY_TYPE;

    void Arrive();
    void Settle();
    void NoteNews();
    void DoTheNextThing();
    void Potter();
    void PlayAGame();

    // Each of these is false when there was nothing of the kind to do.
    bool RaiseACat();
    bool OpenAPresent();
    bool TryANewToy();
    bool CombineTwoCats();
    bool PickUpLitter();
    bool BuyAnEgg();
    bool BuyAToy();
    bool BuyACapsule();
    bool TakeAPhoto();
    bool BuyClothes();
    bool ChangeWorld();

    Journey& _game;
    Diary _diary;
    int _visit = 0;
    int _earlierFrames = 0;
    int _games = 0;
    std::vector<TOY_TYPE> _untriedToys;
    bool _hasShopped = false;     // in this visit
    bool _hasSeenGarden = false;  // in this visit
};
