/*
 * Turns the findings of check::findProblems into a gtest result: success for an empty list, else a
 * failure carrying each described finding on its own line.
 */
#include "support/Links.h"

#include <vector>

#include "check/Check.h"

::testing::AssertionResult linksWhole(const std::filesystem::path& dataDir) {
    const std::vector<snapshot::Finding> problems = check::findProblems(snapshot::Source::ofDirectory(dataDir));
    if (problems.empty()) return ::testing::AssertionSuccess();
    ::testing::AssertionResult result = ::testing::AssertionFailure();
    for (const snapshot::Finding& p : problems) result << "\n  " << snapshot::describe(p);
    return result;
}
