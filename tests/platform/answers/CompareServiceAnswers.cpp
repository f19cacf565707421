// Compares two builds' answer files; fails, naming the first inputs that differ, unless every
// line is the same.
//   compare_service_answers FIRST-FILE SECOND-FILE [FIRST-NAME SECOND-NAME]
#include "AnswerComparison.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: %s FIRST SECOND [FIRST-NAME SECOND-NAME]\n", argv[0]);
        return 2;
    }
    std::ifstream first(argv[1], std::ios::binary);
    std::ifstream second(argv[2], std::ios::binary);
    for (int i : {1, 2}) {
        if (!(i == 1 ? first : second)) {
            std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[i]);
            return 1;
        }
    }
    const AnswerComparison comparison = CompareAnswers(first, second);
    const std::string report = DescribeComparison(comparison, argc == 5 ? argv[3] : argv[1],
                                                  argc == 5 ? argv[4] : argv[2]);
    std::fputs(report.c_str(), comparison.Same() ? stdout : stderr);
    return comparison.Same() ? 0 : 1;
}
