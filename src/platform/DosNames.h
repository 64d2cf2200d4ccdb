#pragma once
// DOS names and the paths they stand for. A plain name ("BOOKING.DAT") is a
// file of the data directory; "a:\NAME" and "b:\NAME" (drive letter in any
// case, the backslash optional) are files in the directories that
// TALVERO_DRIVE_A and TALVERO_DRIVE_B name. A drive whose directory is
// missing has no disk in it (failure 71); a drive set to the data directory
// itself, and any other drive text, is a bad file name or number (52), and a
// name that a DOS 8.3 name cannot hold a bad file name (64). Existing files
// are matched without regard to case; new files get the upper-case name.
//
// The data directory is opened once, when first needed, and held for the
// whole run: the paths given out reach its entries through that descriptor
// (platform/Folder.h), wherever its name goes meanwhile. A drive folder is
// opened the first time one of its names is looked up while the data files
// are locked, and held until the lock is given back: one backup or restore
// reaches one folder.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Folder.h"

namespace platform {

// A name in the upper case that DOS names are matched in.
std::string upperName(std::string_view name);

class DosNames {
public:
    // Drives a and b are read from the environment.
    explicit DosNames(std::filesystem::path dataDir);

    // The path the data directory's entries are reached by (the folder
    // held open). Throws Failure 76 when there is no data directory, or it
    // was removed under the program.
    const std::filesystem::path& dataDir() const;
    // Points a drive letter ('a' or 'b', any case) at a directory; nullopt: unset.
    void setDrive(char letter, std::optional<std::filesystem::path> dir);

    // The path a DOS name stands for; throws Failure (bad name, no disk).
    std::filesystem::path resolve(const std::string& dosName) const;
    // The DOS name of a path of the data directory or a drive, upper-case.
    std::string dosNameOf(const std::filesystem::path& path) const;
    // Whether a path is in the data directory (else on a drive).
    bool inDataDir(const std::filesystem::path& path) const;
    // Drops the names found in the data directory, which may have changed.
    void forget() { found_.clear(); }
    // Gives back the drive folders held (the lock is given back).
    void releaseDrives();
    // Told of each drive folder as it is opened, with the path its entries
    // are reached by, before anything in it is used (its journal is rolled
    // back there).
    std::function<void(const std::filesystem::path& dir)> onDriveOpened;

private:
    std::filesystem::path remember(const std::string& dosName, char drive, std::filesystem::path path) const;
    const Folder& dataFolder() const;
    const Folder& driveFolder(char letter, const std::string& dosName) const;

    std::filesystem::path given_;
    mutable std::unique_ptr<Folder> data_;
    std::optional<std::filesystem::path> driveA_;
    std::optional<std::filesystem::path> driveB_;
    mutable std::map<char, std::unique_ptr<Folder>> drives_;      // held drive folders
    mutable std::map<std::string, std::filesystem::path> found_;  // DOS name -> path
};

}  // namespace platform
