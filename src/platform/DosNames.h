#pragma once
// DOS names and the paths they stand for. A plain name ("BOOKING.DAT") is a
// file of the data directory; "a:\NAME" and "b:\NAME" (drive letter in any
// case, the backslash optional) are files in the directories that
// TALVERO_DRIVE_A and TALVERO_DRIVE_B name. A drive whose directory is
// missing has no disk in it (failure 71); a drive set to the data directory
// itself, and any other drive text, is a bad file name or number (52), and a
// name that a DOS 8.3 name cannot hold a bad file name (64). Existing files
// are matched without regard to case; new files get the upper-case name.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A name in the upper case that DOS names are matched in.
std::string upperName(std::string_view name);

class DosNames {
public:
    // Drives a and b are read from the environment.
    explicit DosNames(std::filesystem::path dataDir);

    const std::filesystem::path& dataDir() const { return dataDir_; }
    // Points a drive letter ('a' or 'b', any case) at a directory; nullopt: unset.
    void setDrive(char letter, std::optional<std::filesystem::path> dir);
    // The directory a drive letter stands for; nullopt: not set up.
    std::optional<std::filesystem::path> driveDir(char letter) const;

    // The path a DOS name stands for; throws Failure (bad name, no disk).
    std::filesystem::path resolve(const std::string& dosName) const;
    // The DOS name of a path of the data directory or a drive, upper-case.
    std::string dosNameOf(const std::filesystem::path& path) const;
    // Drops the names found in the data directory, which may have changed.
    void forget() { found_.clear(); }

private:
    std::filesystem::path remember(const std::string& dosName, char drive, std::filesystem::path path) const;

    std::filesystem::path dataDir_;
    std::optional<std::filesystem::path> driveA_;
    std::optional<std::filesystem::path> driveB_;
    mutable std::map<std::string, std::filesystem::path> found_;  // DOS name -> path
};

}  // namespace platform
