/*
 * Probes a folder by opening it and flushing it, and words the warning shown when the probe is
 * refused.
 */
#include "platform/FlushWarning.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/FileDescriptor.h"

namespace platform {

bool folderFlushes(const std::filesystem::path& dir) {
    const FileDescriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A folder that cannot be opened is told of where it is used.
    if (!fd) return true;
    // Just EINVAL and ENOTSUP count as a refusal; after another error, such as EIO, the folder
    // still passes as flushing and no warning is given.
    return ::fsync(fd.get()) == 0 || (errno != EINVAL && errno != ENOTSUP);
}

std::string flushWarning(const std::string& which) {
    return which +
           " is on a file system that does not flush its folders to the disk.  A power cut may lose or undo the "
           "last change made there.";
}

std::optional<std::string> dataDirFlushWarning(const std::filesystem::path& dataDir) {
    if (folderFlushes(dataDir)) return std::nullopt;
    return flushWarning("The data directory");
}

}  // namespace platform
