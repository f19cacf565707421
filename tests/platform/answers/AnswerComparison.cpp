/*
 * Reads two answer files in step, records where they part and turns that record into a report.
 * Whole lines are compared; they are split into service, input and answer only for the report, so
 * a line of odd shape is still compared. Lines are paired by position alone, so one missing in the
 * middle shifts those after it out of step.
 */
#include "AnswerComparison.h"

#include <algorithm>

namespace {

struct AnswerLine {
    std::string service;
    std::string input;
    std::string answer;
};

// "service<TAB>input<TAB>answer"; a line of another shape is all answer.
AnswerLine Fields(const std::string& line) {
    const size_t tab = line.find('\t');
    const size_t lastTab = line.rfind('\t');
    // Equal positions mean a single tab. With two or more, the first and last are the borders, so
    // an input may itself hold tabs. For StringToInt, "7" and 7 the tabs are at 11 and 15, and the
    // input is the 3 characters from 12, quotes included.
    if (tab == std::string::npos || tab == lastTab)
        return {"", "", line};
    return {line.substr(0, tab), line.substr(tab + 1, lastTab - tab - 1), line.substr(lastTab + 1)};
}

} // namespace

AnswerComparison CompareAnswers(std::istream& first, std::istream& second, size_t keep) {
    AnswerComparison comparison;
    std::string a, b;
    for (int line = 1;; ++line) {
        const bool hasA = static_cast<bool>(std::getline(first, a));
        const bool hasB = static_cast<bool>(std::getline(second, b));
        if (!hasA && !hasB)
            break;
        comparison.firstLines += hasA;
        comparison.secondLines += hasB;
        if (hasA && hasB && a == b)
            continue;
        ++comparison.differing;
        // Only the stored lines are limited by keep; the count goes on. A stream that has ended
        // can leave an earlier line in its string, hence the empty text instead.
        if (comparison.firstFew.size() < keep)
            comparison.firstFew.push_back({line, hasA, hasB, hasA ? a : "", hasB ? b : ""});
    }
    return comparison;
}

std::string DescribeComparison(const AnswerComparison& comparison, const std::string& firstName,
                               const std::string& secondName) {
    std::string report;
    // An empty second file needs no such note, as every line of the first then counts as
    // differing.
    if (comparison.firstLines == 0)
        report += firstName + " wrote no answers\n";
    for (const AnswerDifference& d : comparison.firstFew) {
        const AnswerLine a = Fields(d.first);
        const AnswerLine b = Fields(d.second);
        report += "line " + std::to_string(d.line) + ": ";
        const AnswerLine& named = d.inFirst ? a : b;
        // A line that one file lacks has no input to compare, so it is named from the file that
        // has it.
        if (!d.inFirst || !d.inSecond || (a.service == b.service && a.input == b.input))
            report += named.service + " of " + named.input + "\n";
        else
            report += "the inputs differ: " + a.service + " of " + a.input + " and " + b.service +
                      " of " + b.input + "\n";
        report += "  " + firstName + ": " + (d.inFirst ? a.answer : "(no line)") + "\n";
        report += "  " + secondName + ": " + (d.inSecond ? b.answer : "(no line)") + "\n";
    }
    report += std::to_string(comparison.differing) + " of " +
              std::to_string(std::max(comparison.firstLines, comparison.secondLines)) +
              " lines differ (" + firstName + " " + std::to_string(comparison.firstLines) +
              " lines, " + secondName + " " + std::to_string(comparison.secondLines) + ")\n";
    return report;
}
