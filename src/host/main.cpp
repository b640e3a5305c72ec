/*
 * Plays the game as the flags ask, or ends quietly without options.
 */
#include "host/command_line.h"
#include "host/desktop_game.h"

int main(int argc, char** argv) {
    return host::ReportingFailure([&] {
        if (const auto options = host::ParseGameFlags(argc, argv)) host::DesktopGame(*options).Play();
    });
}
