#pragma once

#include <iosfwd>

namespace drive {

class Driver;

/// Carries out one JSON command a line and answers each with one line, until "quit" or the end of the input.
/// Then it shuts the game down.
void Serve(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace drive
