#pragma once
// talvero init: makes a directory ready for the screens.
#include <filesystem>
#include <ostream>

namespace cli {

// Makes the empty property list in a directory that has none (a new one, or
// a set that lost it), in one unit of work; a directory that has one is
// left alone. 0 when the list is there afterwards, 2 when it cannot be made.
int runInit(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err);

}  // namespace cli
