#pragma once
// `talvero check`: every problem of the data files, read without writing.
#include <filesystem>
#include <ostream>
#include <vector>

#include "snapshot/Finding.h"
#include "snapshot/Source.h"

namespace check {

// Every problem: those of a file as a whole first, then those of records;
// within each, by file (BOOKING.DAT first), the problems of one kind
// together (kinds in the order they first appear) and by record.
// Throws snapshot::ReadError.
std::vector<snapshot::Finding> findProblems(const snapshot::Source& source);

// The exit statuses of the sub-command.
enum Status : int { kClean = 0, kProblemsFound = 1, kUnreadable = 2 };

// How many problems of one kind in one file are shown before the rest are
// counted in one line.
inline constexpr std::size_t kShownOfAKind = 5;

// One line per problem on `out` (all of them with `all`, else a few of
// each kind), then a summary; a file that cannot be read, or a directory
// without data files, is told on `err`.
int runCheck(const std::filesystem::path& dataDir, bool all, std::ostream& out, std::ostream& err);

}  // namespace check
