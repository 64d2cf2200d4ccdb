#include "platform/Folder.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "platform/ErrorCodes.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

const fs::path kDescriptors = "/proc/self/fd";

}  // namespace

Folder::Folder(const fs::path& path, int missing)
    : shown_(path), fd_(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (!fd_) {
        if (errno == ENOENT || errno == ENOTDIR) fail(missing, "no folder " + path.string());
        failWithErrno(errno, "opening " + path.string());
    }
    at_ = kDescriptors / std::to_string(fd_.get());
    // Without the kernel's view of our descriptors nothing could be reached
    // through this one; a path would do, but it is what a share may swap.
    struct stat held {};
    struct stat seen {};
    if (::fstat(fd_.get(), &held) != 0 || ::stat(at_.c_str(), &seen) != 0 || held.st_dev != seen.st_dev ||
        held.st_ino != seen.st_ino)
        fail(kPathFileAccess, "no /proc/self/fd to reach " + path.string() + " through");
}

bool Folder::gone() const {
    struct stat st {};
    return ::fstat(fd_.get(), &st) != 0 || st.st_nlink == 0;
}

fs::path shownPath(const fs::path& path) {
    if (path.parent_path() != kDescriptors) return path;
    std::error_code ec;
    fs::path named = fs::read_symlink(path, ec);
    return ec ? path : named;
}

}  // namespace platform
