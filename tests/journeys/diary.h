#pragma once

#include <set>
#include <string>
#include <vector>

/// Notes when a player first had each thing: a cat, a toy, a game, a piece of clothing, a figure.
class Diary {
public:
    struct Moment {
        int visit = 0;
        double minutes = 0;  ///< of play, over all visits
        int games = 0;       ///< won so far
    };

    /// What the running game says that the player has, by name.
    static std::set<std::string> Belongings();

    /// Gives the things that are new.
    std::vector<std::string> Update(Moment now);
    /// A line for each moment that brought something.
    const std::string& Text() const { return _text; }
    const std::set<std::string>& Known() const { return _known; }

private:
    std::set<std::string> _known;
    std::string _text = "visit minute games coins\n";
};
