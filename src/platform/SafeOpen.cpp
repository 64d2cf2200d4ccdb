#include "platform/SafeOpen.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "platform/ErrorCodes.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// A descriptor of the directory an entry is in.
FileDescriptor dirOf(const fs::path& path) {
    const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
    FileDescriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd) failWithErrno(errno, "opening " + dir.string());
    return fd;
}

[[noreturn]] void notRegular(const fs::path& path) {
    const std::string name = path.filename().string();
    failOn(kNotRegularFile, name + " is not a regular file", name);
}

void checkEntry(const struct stat& st, const fs::path& path, std::uint64_t largest) {
    if (!S_ISREG(st.st_mode)) notRegular(path);
    if (st.st_nlink != 1) failHardLinked(path);
    if (static_cast<std::uint64_t>(st.st_size) > largest) failTooLarge(path);
}

// The descriptor once it is known to be a regular file within the bound,
// blocking again.
FileDescriptor checked(FileDescriptor fd, const fs::path& path, std::uint64_t largest) {
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) failWithErrno(errno, "looking at " + path.string());
    checkEntry(st, path, largest);
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    return fd;
}

FileDescriptor openEntry(const fs::path& path, int flags, std::uint64_t largest) {
    const FileDescriptor dir = dirOf(path);
    FileDescriptor fd(::openat(dir.get(), path.filename().c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    if (!fd) {
        if (errno == ENOENT && (flags & O_CREAT) == 0) return {};
        // A link (ELOOP), a directory opened for writing (EISDIR), a pipe
        // without a reader (ENXIO).
        if (errno == ELOOP || errno == EISDIR || errno == ENXIO) notRegular(path);
        if (errno == EACCES || errno == EPERM) {
            failOn(kPermissionDenied, "opening " + path.string() + ": permission denied", path.filename().string());
        }
        // Something of that name is there where a new file was to be made.
        if (errno == EEXIST) {
            const int err = errno;
            lookAt(path, largest);
            failWithErrno(err, "making " + path.string());
        }
        failWithErrno(errno, "opening " + path.string());
    }
    return checked(std::move(fd), path, largest);
}

// Gives a file the program has just made what makeNew says.
void shareLike(int fd, const fs::path& like) {
    // Best effort: a file system without modes or groups keeps its own.
    struct stat made {};
    if (::fstat(fd, &made) != 0) return;
    struct stat st {};
    const bool other = ::lstat(like.c_str(), &st) == 0 && (st.st_dev != made.st_dev || st.st_ino != made.st_ino);
    if (other && S_ISREG(st.st_mode)) {
        shareAsReplaced(fd, st);
        return;
    }
    struct stat dir {};
    const fs::path folder = like.has_parent_path() ? like.parent_path() : fs::path(".");
    if (::stat(folder.c_str(), &dir) == 0) shareAsFolderAsks(fd, dir);
}

}  // namespace

void failTooLarge(const fs::path& path) {
    const std::string name = path.filename().string();
    failOn(kFileTooLarge, name + " is larger than a data file can be", name);
}

void failHardLinked(const fs::path& path) {
    const std::string name = path.filename().string();
    failOn(kHardLinked, name + " has other names (hard links)", name);
}

std::optional<struct stat> lookAt(const fs::path& path, std::uint64_t largest) {
    const FileDescriptor dir = dirOf(path);
    struct stat st {};
    if (::fstatat(dir.get(), path.filename().c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return std::nullopt;
        failWithErrno(errno, "looking at " + path.string());
    }
    checkEntry(st, path, largest);
    return st;
}

FileDescriptor openToRead(const fs::path& path, std::uint64_t largest) {
    if (!lookAt(path, largest)) return {};
    return openEntry(path, O_RDONLY, largest);
}

FileDescriptor openOrMake(const fs::path& path, std::uint64_t largest) {
    const bool made = !lookAt(path, largest);
    FileDescriptor fd = openEntry(path, O_RDWR | O_CREAT, largest);
    if (made) shareLike(fd.get(), path);
    return fd;
}

void shareAsReplaced(int fd, const struct stat& replaced) {
    if (::fchown(fd, static_cast<uid_t>(-1), replaced.st_gid) != 0) {
        // Not in that group: the file keeps ours.
    }
    ::fchmod(fd, replaced.st_mode & 07777);
}

void shareAsFolderAsks(int fd, const struct stat& folder) {
    if ((folder.st_mode & S_ISGID) != 0 && ::fchown(fd, static_cast<uid_t>(-1), folder.st_gid) != 0) {
        // Not in that group: the file keeps ours.
    }
    struct stat made {};
    if ((folder.st_mode & S_IWGRP) != 0 && ::fstat(fd, &made) == 0)
        ::fchmod(fd, (made.st_mode & 07777) | S_IRGRP | S_IWGRP);
}

FileDescriptor makeNew(const fs::path& path, const fs::path& like) {
    FileDescriptor fd = openEntry(path, O_RDWR | O_CREAT | O_EXCL, ~std::uint64_t{0});
    shareLike(fd.get(), like);
    return fd;
}

}  // namespace platform
