#pragma once
// Whether the clerks of other machines would see the locks of a data
// directory: a share that keeps them on this machine lets two clerks book
// one room at once, so they are told to work one at a time.
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The warning to show for the data directory, or nullopt when its locks
// reach every machine, when its file system cannot be told, or when
// TALVERO_TRUST_LOCKS=1 (an administrator knows the share to be safe). The
// mount table is /proc/self/mountinfo, or the file TALVERO_TEST_MOUNT_TABLE
// names (for tests).
std::optional<std::string> dataDirLockWarning(const std::filesystem::path& dataDir);

}  // namespace platform
