/*
 * Tests the comparison first on small texts written by hand, then on the real answers of the
 * platform. The small cases fix the counts, the line numbers and the wording of the report. The
 * last test writes the real answers twice, expects them to match, then alters one and expects
 * exactly that one to be reported. This shows that a pass on the real file means something.
 */
#include "AnswerComparison.h"
#include "PlatformFixture.h"
#include "ServiceAnswers.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Keeps just two differences, so that cases with three or four show the count going past the
// stored lines.
AnswerComparison Compare(const std::string& first, const std::string& second) {
    std::istringstream a(first), b(second);
    return CompareAnswers(a, b, 2);
}

const char kAnswers[] = "StringToInt\t\"7\"\t7\n"
                        "StringToFloat\t\"-x\"\t00000000\n"
                        "StringToFloat\t\"1\"\t3f800000\n"
                        "StringToFloat\t\"2\"\t40000000\n";

} // namespace

TEST(AnswerComparison, NamesTheFirstInputsThatDiffer) {
    EXPECT_TRUE(Compare(kAnswers, kAnswers).Same());

    struct Case {
        const char* name;
        std::string second;
        int differing;
        int firstLine;
        const char* reportHas;
    } cases[] = {
        {"changed answer",
         "StringToInt\t\"7\"\t7\nStringToFloat\t\"-x\"\t80000000\n"
         "StringToFloat\t\"1\"\t3f800000\nStringToFloat\t\"2\"\t40000000\n",
         1, 2, "line 2: StringToFloat of \"-x\"\n  native: 00000000\n  wine: 80000000\n"},
        {"line missing at the end",
         "StringToInt\t\"7\"\t7\nStringToFloat\t\"-x\"\t00000000\nStringToFloat\t\"1\"\t3f800000\n",
         1, 4, "line 4: StringToFloat of \"2\"\n  native: 40000000\n  wine: (no line)\n"},
        {"inputs out of step",
         "StringToInt\t\"7\"\t7\nStringToFloat\t\"1\"\t3f800000\n"
         "StringToFloat\t\"2\"\t40000000\n",
         3, 2, "the inputs differ: StringToFloat of \"-x\" and StringToFloat of \"1\""},
        {"every line", "x\ny\nz\nw\n", 4, 1, "4 of 4 lines differ"},
    };
    for (const Case& c : cases) {
        const AnswerComparison comparison = Compare(kAnswers, c.second);
        EXPECT_FALSE(comparison.Same()) << c.name;
        EXPECT_EQ(comparison.differing, c.differing) << c.name;
        // Must stop the test here, because the first entry is read below.
        ASSERT_FALSE(comparison.firstFew.empty()) << c.name;
        EXPECT_LE(comparison.firstFew.size(), 2u) << c.name;
        EXPECT_EQ(comparison.firstFew[0].line, c.firstLine) << c.name;
        EXPECT_NE(DescribeComparison(comparison, "native", "wine").find(c.reportHas),
                  std::string::npos)
            << c.name << "\n"
            << DescribeComparison(comparison, "native", "wine");
    }
}

// Nothing differs between two empty files, so a check of the count alone would pass when no
// answers had been written at all.
TEST(AnswerComparison, TwoEmptyFilesAreNoPass) {
    const AnswerComparison comparison = Compare("", "");
    EXPECT_FALSE(comparison.Same());
    EXPECT_NE(DescribeComparison(comparison, "native", "wine").find("native wrote no answers"),
              std::string::npos);
}

using ServiceAnswers = PlatformFixture;

// The real file: the same every time it is written, and one answer changed by hand, as the
// Windows build's negative zero for a sign without a number was, fails and names its input.
TEST_F(ServiceAnswers, AHandChangedAnswerFailsTheComparison) {
    std::ostringstream first, second;
    WriteServiceAnswers(platform, first);
    WriteServiceAnswers(platform, second);
    std::string written = first.str();
    // A lower bound on the number of lines, so that a nearly empty file cannot make the comparison
    // below pass.
    EXPECT_GT(std::count(written.begin(), written.end(), '\n'), 5000);
    EXPECT_TRUE(Compare(written, second.str()).Same());

    const std::string line = "StringToFloat\t\"-x\"\t00000000\n";
    const size_t at = written.find(line);
    // The edit below needs a real position; replace with npos would throw.
    ASSERT_NE(at, std::string::npos);
    std::string changed = written;
    // The line ends in 8 hex digits and a newline, so the digits start 9 before its end: 28 - 9 =
    // 19. Eight characters replace eight, and the other lines stay as they were.
    changed.replace(at + line.size() - 9, 8, "80000000");
    const AnswerComparison comparison = Compare(written, changed);
    EXPECT_FALSE(comparison.Same());
    EXPECT_EQ(comparison.differing, 1);
    const std::string report = DescribeComparison(comparison, "native", "wine");
    EXPECT_NE(report.find("StringToFloat of \"-x\"\n  native: 00000000\n  wine: 80000000\n"),
              std::string::npos)
        << report;
}
