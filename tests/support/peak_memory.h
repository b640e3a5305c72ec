#pragma once

#include <sys/resource.h>

/// The most memory that this process has held at once so far, in MiB.
inline double PeakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;  // kept in KiB
}
