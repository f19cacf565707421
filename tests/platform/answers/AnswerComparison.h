#pragma once

#include <istream>
#include <string>
#include <vector>

// Line-by-line comparison of two builds' answer files (ServiceAnswers): which inputs the two
// answer differently, by line, service and input.
struct AnswerDifference {
    int line{0};
    bool inFirst{false}; // false past the end of the first file
    bool inSecond{false};
    std::string first; // the whole line of the first file
    std::string second;
};

struct AnswerComparison {
    int firstLines{0};
    int secondLines{0};
    int differing{0};                         // lines that differ, all of them
    std::vector<AnswerDifference> firstFew{}; // the first of those, in line order

    bool Same() const { return differing == 0 && firstLines > 0; }
};

AnswerComparison CompareAnswers(std::istream& first, std::istream& second, size_t keep = 20);

// A report naming each of the first differing inputs with both answers, and the counts;
// `firstName` and `secondName` say which build wrote which file.
std::string DescribeComparison(const AnswerComparison& comparison, const std::string& firstName,
                               const std::string& secondName);
