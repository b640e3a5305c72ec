/*
 * Launches the game with options from the command line, then answers commands from standard input;
 * if parsing yields no options, nothing is launched.
 */
#include <iostream>

#include "drive/driver.h"
#include "drive/protocol.h"
#include "host/command_line.h"

int main(int argc, char** argv) {
    return host::ReportingFailure([&] {
        const auto options = host::ParseDriverFlags(argc, argv, drive::Driver::DefaultOptions());
        if (!options) return;
        drive::Driver driver(*options);
        driver.failureShot = options->engine.dataFolder / "failure.png";
        driver.Launch();
        drive::Serve(driver, std::cin, std::cout);
    });
}
