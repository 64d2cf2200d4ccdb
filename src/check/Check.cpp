/*
 * Runs the checks over one data directory, sorts what they report and prints it with an exit
 * status. findProblems hands one Context from check to check, and their findings gather in one
 * list through the report callback. The sort brings findings of the same file and kind next to
 * each other, which runCheck relies on when it counts a run and cuts it short.
 */
#include "check/Check.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "check/Checks.h"
#include "platform/Cp437.h"
#include "platform/FlushWarning.h"
#include "platform/LockWarning.h"
#include "snapshot/DataDir.h"

namespace check {

namespace {

using snapshot::Finding;

void order(std::vector<Finding>& found) {
    // Where each kind first appears in its file: runs keep that order.
    std::map<std::pair<snapshot::DataFile, snapshot::Kind>, int> firstRecord;
    for (const Finding& f : found) {
        const auto [at, added] = firstRecord.emplace(std::pair{f.file, f.kind}, f.record);
        if (!added) at->second = std::min(at->second, f.record);
    }
    auto key = [&firstRecord](const Finding& f) {
        // False sorts before true, so the negation puts findings about whole files first.
        return std::tuple{!snapshot::aboutWholeFile(f.kind), f.file, firstRecord.at({f.file, f.kind}), f.kind,
                          f.record};
    };
    std::stable_sort(found.begin(), found.end(),
                     [&key](const Finding& a, const Finding& b) { return key(a) < key(b); });
}

}  // namespace

std::vector<Finding> findProblems(const snapshot::Source& source) {
    std::vector<Finding> found;
    const snapshot::Report report = [&found](Finding f) { found.push_back(std::move(f)); };
    Context c{source, report, snapshot::readBookingFiles(source), {}, {}, 0, {}};
    c.chains = snapshot::walkChains(c.files, report);
    // The order matters: checkRooms fills the catalogue that checkEvents searches, and checkEvents
    // counts the schedules in use that checkFiles needs.
    checkRooms(c);
    checkEvents(c);
    checkFiles(c);
    checkPropertyLines(c);
    order(found);
    return found;
}

int runCheck(const std::filesystem::path& dataDir, bool all, std::ostream& out, std::ostream& err) {
    if (const auto warning = platform::dataDirLockWarning(dataDir)) err << "talvero: warning: " << *warning << '\n';
    if (const auto warning = platform::dataDirFlushWarning(dataDir)) err << "talvero: warning: " << *warning << '\n';
    const auto source = snapshot::readDataDir(dataDir, err);
    if (!source) return kUnreadable;
    std::vector<Finding> found;
    try {
        found = findProblems(*source);
    } catch (const snapshot::ReadError& e) {
        err << "talvero: " << e.what() << '\n';
        return kUnreadable;
    }
    // Record texts are code page 437.
    std::size_t run = 0;
    for (std::size_t i = 0; i < found.size(); ++i) {
        const Finding& f = found[i];
        const bool sameKind = i > 0 && found[i - 1].file == f.file && found[i - 1].kind == f.kind;
        run = sameKind ? run + 1 : 1;
        if (all || run <= kShownOfAKind) {
            out << platform::cp437ToUtf8(snapshot::describe(f)) << '\n';
            continue;
        }
        // With eight of a kind, five are shown, i stands on the sixth and the line says 3 more. i
        // then moves to the last of the run, because the loop adds one.
        std::size_t end = i;
        while (end < found.size() && found[end].file == f.file && found[end].kind == f.kind) ++end;
        out << "... and " << end - i << " more like this\n";
        i = end - 1;
    }
    if (found.empty()) {
        out << "No problems found.\n";
        return kClean;
    }
    out << found.size() << (found.size() == 1 ? " problem" : " problems") << " found.\n";
    return kProblemsFound;
}

}  // namespace check
