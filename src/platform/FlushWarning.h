#pragma once
// Whether a folder keeps the names made, renamed and removed in it once it
// is flushed. A file system that answers a directory flush with EINVAL or
// ENOTSUP promises nothing of them, so a power cut may undo the renames of
// the last change; the clerk is told so, once, and the commit goes on as
// well as such a disk allows (see README, what the program assumes of the
// disk).
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// False when the folder's file system refuses to flush it.
bool folderFlushes(const std::filesystem::path& dir);

// The warning for a folder that does not flush: `which` names it ("The
// data directory", "The folder of drive A:").
std::string flushWarning(const std::string& which);

// The warning for the data directory, for check; nullopt when it flushes.
std::optional<std::string> dataDirFlushWarning(const std::filesystem::path& dataDir);

}  // namespace platform
