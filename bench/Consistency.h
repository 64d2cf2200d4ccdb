#pragma once
// Reads the data files of a directory back and checks that they hang
// together the way the program keeps them: every booking's chain of events
// (links, positions, count), every event's schedule record and slots, the
// free records, and the rooms the events name.
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// What is wrong, at most a handful of lines; empty when all is well.
std::vector<std::string> consistencyProblems(const std::filesystem::path& dir);

}  // namespace bench
