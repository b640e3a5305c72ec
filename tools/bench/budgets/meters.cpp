/*
 * Takes time and memory readings for the running process from Linux, and condenses lists of
 * readings into a mean or a percentile.
 */
#include "meters.h"

#include <malloc.h>

#include <ctime>
#include <fstream>
#include <numeric>

namespace meters {
namespace {

double Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

double StatusInMib(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // For "VmRSS:   2048 kB", stod skips the blanks and stops before the unit, giving 2.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("The system does not report the memory in use.");
}

}  // namespace

double WallClock() { return Read(CLOCK_MONOTONIC); }
double ThreadClock() { return Read(CLOCK_THREAD_CPUTIME_ID); }
double ProcessClock() { return Read(CLOCK_PROCESS_CPUTIME_ID); }

double Memory() { return StatusInMib("VmRSS:"); }
double PeakMemory() { return StatusInMib("VmHWM:"); }

void ResetPeakMemory() {
    // Free heap pages go back first, because writing 5 sets the peak to what is resident then.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << 5;
}

double Mean(const std::vector<double>& values) { return std::reduce(values.begin(), values.end()) / values.size(); }

double Percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    // The rank rounds down: 10 values at 95 percent give 9 * 95 / 100 = 8, the second largest.
    return values.at((values.size() - 1) * percent / 100);
}

}  // namespace meters
