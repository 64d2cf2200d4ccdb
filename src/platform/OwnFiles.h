#pragma once
// The files the program keeps: the five data files, in the data directory
// and on a drive, and their safety copies (NAME.TMP) in the data directory.
// Nothing else of a shared folder is ever changed or removed.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Whether an entry name (any case) is one of them; `inDataDir`: the data
// directory's set, else a drive's.
bool ownFile(std::string_view name, bool inDataDir);
// Their upper-case names.
std::vector<std::string> ownFiles(bool inDataDir);
// What a commit stages beside a file: NAME.new, NAME.old.
std::filesystem::path beside(const std::filesystem::path& file, const char* suffix);

}  // namespace platform
