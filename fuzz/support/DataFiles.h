#pragma once
// The five data files by name, and the files of a directory as bytes.
#include <array>
#include <filesystem>
#include <map>
#include <string>

namespace fuzz {

struct DataFile {
    const char* name;
    int recordLength;  // 0: the property file, text lines
};

// In the order a whole-program input gives them.
extern const std::array<DataFile, 5> kDataFiles;

// The record length of a data file or of a copy with its base name
// (BOOKING.TMP), 0 for the property file and for any other file.
int recordLengthOf(const std::string& fileName);

// Name to bytes of every plain file in a directory.
using Snapshot = std::map<std::string, std::string>;
Snapshot snapshot(const std::filesystem::path& dir);

}  // namespace fuzz
