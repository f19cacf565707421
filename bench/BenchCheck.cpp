/*
 * Collects checks as their constructors run, so defining a static BenchCheck is enough to register
 * it.
 */
#include "BenchCheck.h"

namespace {

std::vector<const BenchCheck*>& Checks() {
    // Being local, the list is built on first use, whichever file's static objects are initialised
    // first.
    static std::vector<const BenchCheck*> checks;
    return checks;
}

} // namespace

BenchCheck::BenchCheck(const char* name, Run run) : name(name), run(run) {
    // Only the address is kept, so a check must live as long as the list is read.
    Checks().push_back(this);
}

const std::vector<const BenchCheck*>& RegisteredChecks() {
    return Checks();
}
