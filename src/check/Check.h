#pragma once
// `talvero check`: every problem of the data files, read without writing.
#include <filesystem>
#include <ostream>
#include <vector>

#include "snapshot/Finding.h"
#include "snapshot/Snapshot.h"

namespace check {

// Every problem, in file order (BOOKING.DAT first) and by record.
std::vector<snapshot::Finding> findProblems(const snapshot::Snapshot& s);

// The exit statuses of the sub-command.
enum Status : int { kClean = 0, kProblemsFound = 1, kUnreadable = 2 };

// One line per problem on `out`, then a summary; a file that cannot be
// read is told on `err`.
int runCheck(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err);

}  // namespace check
