#pragma once
// A journal left behind, told as what the next start would do with it.
#include <optional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace check {

// One line on the journal, then one per file it would put back; none for no
// journal, an empty one, or one whose commit finished (only its tidy-up is
// left). `leftovers`: the names left beside the data files (NAME.old, ...).
std::vector<std::string> journalContents(const std::optional<std::string>& bytes, platform::JournalState state,
                                         const std::vector<std::string>& leftovers);

}  // namespace check
