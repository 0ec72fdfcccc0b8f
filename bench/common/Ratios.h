#pragma once

#include <string>

// A goal a benchmark program states as the ratio of two of its benchmarks' real times, both
// measured in the same run: printed after the run with the measured value and whether it is met.
struct BenchRatio {
    BenchRatio(std::string numerator, std::string denominator, double goal); // goal: the largest ratio that meets it
};

// A ratio that needs more than one benchmark on each side (sums of real times).
struct BenchRatioSum {
    BenchRatioSum(
        std::string label, std::string numerators, std::string denominators, double goal); // names separated by "+"
};

// Extra lines printed with the ratios (a figure measured outside Google Benchmark).
void benchNote(const std::string& line);
