#pragma once
// Files by their DOS name. A plain name ("BOOKING.DAT") is a file of the data
// directory; "a:\NAME" and "b:\NAME" (drive letter in any case) are files in
// the directories that TALVERO_DRIVE_A and TALVERO_DRIVE_B name. A drive whose
// directory is missing has no disk in it (failure 71); any other drive text
// is a bad file name. Existing files are matched without regard to case;
// new files get the upper-case name.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Faults.h"

namespace platform {

class FileSystem {
public:
    // Drives a and b are read from the environment.
    FileSystem(std::filesystem::path dataDir, Faults& faults);

    // Points a drive letter ('a' or 'b') at a directory; nullopt: unset.
    void setDrive(char letter, std::optional<std::filesystem::path> dir);

    // The path a DOS name stands for; throws Failure (bad name, no disk).
    std::filesystem::path resolve(const std::string& dosName) const;
    bool exists(const std::string& dosName) const;
    // Removes the file; a missing file is failure 53.
    void remove(const std::string& dosName);

    Faults& faults() { return faults_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

private:
    std::filesystem::path dataDir_;
    Faults& faults_;
    std::optional<std::filesystem::path> driveA_;
    std::optional<std::filesystem::path> driveB_;
};

}  // namespace platform
