#pragma once

#include <vector>

/// Clocks in milliseconds, and memory in MiB.
namespace meters {

double WallClock();
/// The processor time of the calling thread, which other programs on the machine hardly change.
double ThreadClock();
/// The same of all threads together.
double ProcessClock();

double Memory();
/// The most since the last ResetPeakMemory.
double PeakMemory();
void ResetPeakMemory();

double Mean(const std::vector<double>& values);
double Percentile(std::vector<double> values, int percent);

}  // namespace meters
