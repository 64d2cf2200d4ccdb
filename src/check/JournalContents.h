#pragma once
// A journal left behind, told as what the next start would do with it.
#include <string>
#include <vector>

namespace check {

// One line on the journal, then one per file it would put back.
// `leftovers`: the names left beside the data files (NAME.old, ...).
std::vector<std::string> journalContents(const std::string& bytes, const std::vector<std::string>& leftovers);

}  // namespace check
