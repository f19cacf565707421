#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

// One line of the closing table: our benchmark against the reference measured in the same run.
struct Comparison {
    std::string label;
    std::string ours;
    std::string reference;
};

// The console output of Google Benchmark, plus the time per iteration of every run, so that the
// comparisons can be printed as ratios once everything has run. With repetitions the median
// stands for a benchmark.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run>& runs) override;

    // One line per comparison: label, our time, reference time, ours / reference. A benchmark
    // that did not run (filtered out) leaves its line out.
    void PrintRatios(std::ostream& out, const std::vector<Comparison>& comparisons) const;

private:
    std::map<std::string, double> secondsPerIteration;
};
