#include "check/Check.h"

#include <algorithm>

#include "check/Checks.h"
#include "platform/Cp437.h"
#include "platform/LockWarning.h"

namespace check {

std::vector<snapshot::Finding> findProblems(const snapshot::Snapshot& s) {
    std::vector<snapshot::Finding> found;
    const snapshot::Report report = [&found](snapshot::Finding f) { found.push_back(std::move(f)); };
    Context c{s, report, {}, {}, {}};
    checkFiles(c);
    c.chains = snapshot::walkChains(s, report);
    checkRooms(c);
    checkEvents(c);
    checkSchedules(c);
    checkPropertyLines(c);
    std::stable_sort(found.begin(), found.end(), [](const snapshot::Finding& a, const snapshot::Finding& b) {
        if (a.file != b.file) return a.file < b.file;
        return a.record < b.record;
    });
    return found;
}

int runCheck(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err) {
    if (const auto warning = platform::dataDirLockWarning(dataDir)) err << "talvero: warning: " << *warning << '\n';
    std::vector<snapshot::Finding> found;
    try {
        found = findProblems(snapshot::readSnapshot(dataDir));
    } catch (const snapshot::ReadError& e) {
        err << "talvero: " << e.what() << '\n';
        return kUnreadable;
    }
    // Record texts are code page 437.
    for (const snapshot::Finding& f : found) out << platform::cp437ToUtf8(snapshot::describe(f)) << '\n';
    if (found.empty()) {
        out << "No problems found.\n";
        return kClean;
    }
    out << found.size() << (found.size() == 1 ? " problem" : " problems") << " found.\n";
    return kProblemsFound;
}

}  // namespace check
