#pragma once
// The data directory as check and export read it.
#include <filesystem>
#include <optional>
#include <ostream>

#include "snapshot/Source.h"

namespace snapshot {

// The files of the directory; nullopt, told on `err`, when one cannot be
// read or when none of the five is there (a script run in the wrong
// directory must not pass for one with a clean, empty set).
std::optional<Source> readDataDir(const std::filesystem::path& dataDir, std::ostream& err);

}  // namespace snapshot
