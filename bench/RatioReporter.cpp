/*
 * Passes benchmark results on to the normal console output and keeps each benchmark's time in
 * seconds under its name. Once the runs are reported, the ratio table looks up both names of each
 * comparison there. Medians take precedence over single runs, whichever arrives first.
 */
#include "RatioReporter.h"

#include <algorithm>
#include <cstdio>

namespace {

// For example, 0.0025 gives "2.500 ms" and 2.5e-7 gives "250.0 ns".
std::string FormatSeconds(double seconds) {
    char text[32];
    if (seconds >= 1e-3)
        std::snprintf(text, sizeof text, "%.3f ms", seconds * 1e3);
    else if (seconds >= 1e-6)
        std::snprintf(text, sizeof text, "%.3f us", seconds * 1e6);
    else
        std::snprintf(text, sizeof text, "%.1f ns", seconds * 1e9);
    return text;
}

// Columns the label takes on a terminal: CJK characters (three UTF-8 bytes here) are wide.
size_t Columns(const std::string& text) {
    size_t columns = 0;
    for (unsigned char c : text) {
        // Continuation bytes belong to a character already counted: "双线12服" is 11 bytes but 8
        // columns.
        if ((c & 0xC0) == 0x80)
            continue;
        columns += (c & 0xF0) == 0xE0 ? 2 : 1;
    }
    return columns;
}

std::string Padded(const std::string& text, size_t columns) {
    // The minimum stops the unsigned subtraction from wrapping when the text is wider than the
    // column.
    return text + std::string(columns - std::min(columns, Columns(text)), ' ');
}

} // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred)
            continue;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        // Means, deviations and other aggregates would otherwise overwrite the time.
        if (run.run_type == Run::RT_Aggregate && !median)
            continue;
        const std::string name = run.run_name.str();
        // A median replaces the single runs it summarises; a single run never replaces one.
        if (!median && secondsPerIteration.count(name + "#median"))
            continue;
        // The adjusted time is per iteration in the run's own unit: 12 ms / 1000 = 0.012 s.
        const double seconds =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        secondsPerIteration[name] = seconds;
        if (median)
            secondsPerIteration[name + "#median"] = seconds;
    }
}

void RatioReporter::PrintRatios(std::ostream& out,
                                const std::vector<Comparison>& comparisons) const {
    size_t width = 0;
    for (const Comparison& c : comparisons)
        width = std::max(width, Columns(c.label));
    char line[128];
    std::snprintf(line, sizeof line, "  %12s  %12s  %8s\n", "ours", "reference", "ratio");
    out << '\n' << Padded("benchmark", width) << line;
    for (const Comparison& c : comparisons) {
        const auto ours = secondsPerIteration.find(c.ours);
        const auto reference = secondsPerIteration.find(c.reference);
        if (ours == secondsPerIteration.end() || reference == secondsPerIteration.end())
            continue;
        std::snprintf(line, sizeof line, "  %12s  %12s  %7.4fx\n",
                      FormatSeconds(ours->second).c_str(), FormatSeconds(reference->second).c_str(),
                      ours->second / reference->second);
        out << Padded(c.label, width) << line;
    }
}
