#pragma once

#include <string>
#include <vector>

// A correctness check printed before the benchmarks run: what was measured is only worth its
// ratio when it gives the reference's result. Checks report; they never stop the run.
struct BenchCheck {
    using Run = std::string (*)();
    BenchCheck(const char* name, Run run);

    const char* name;
    Run run;
};

const std::vector<const BenchCheck*>& RegisteredChecks();
