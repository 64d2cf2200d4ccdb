// The lock of the data directory: one byte of TALVERO.LCK, read-locked by
// every run that reads, write-locked by the one that changes the files.
// A lock is on a file, not on a name: whoever removes or replaces the file
// has unlocked it for everybody who opens the name afresh. So after each
// lock, and again before a commit writes, the locked file must still be the
// one the name leads to, or the lock is taken again there.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

#include "platform/ErrorCodes.h"
#include "platform/FileSystem.h"
#include "platform/SafeOpen.h"

namespace platform {

namespace {

constexpr const char* kLockName = "TALVERO.LCK";
// A name replaced again and again while we lock: give up rather than spin.
constexpr int kRelockTries = 10;

short lockType(LockMode mode) {
    switch (mode) {
    case LockMode::Shared: return F_RDLCK;
    case LockMode::Exclusive: return F_WRLCK;
    case LockMode::None: break;
    }
    return F_UNLCK;
}

// False when another run holds a lock that conflicts.
bool setLock(int fd, LockMode mode) {
    struct flock lock {};
    lock.l_type = lockType(mode);
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 1;
    if (::fcntl(fd, F_OFD_SETLK, &lock) == 0) return true;
    if (errno == EAGAIN || errno == EACCES) return false;
    // Opened read-only: this account may read the files, not change them.
    if (errno == EBADF) failOn(kPermissionDenied, "locking the data files to change them", kLockName);
    failWithErrno(errno, "locking the data files");
}

// Whether the descriptor is the file the path names now.
bool sameFile(int fd, const std::filesystem::path& path) {
    struct stat held {};
    if (::fstat(fd, &held) != 0) failWithErrno(errno, "looking at the lock file");
    const std::optional<struct stat> named = lookAt(path);
    return named && named->st_dev == held.st_dev && named->st_ino == held.st_ino;
}

}  // namespace

// Made once and never removed: it only carries the locks. A reader who may
// not write it (a clerk with read rights only) locks it through a read-only
// descriptor; on a read-only file system, where nobody can write, a missing
// one needs no lock at all (-1).
int FileSystem::openLockFile(LockMode mode) const {
    const std::filesystem::path path = dataDir_ / kLockName;
    const bool made = !lookAt(path);
    try {
        const int fd = openToWrite(path, false);
        if (made) shareLike(fd, path);
        return fd;
    } catch (const Failure& failure) {
        if (mode != LockMode::Shared || (failure.code != kPermissionDenied && failure.code != kDeviceIoError)) throw;
        const int fd = openToRead(path);
        if (fd >= 0) return fd;
        struct statvfs fs {};
        if (::statvfs(dataDir_.c_str(), &fs) == 0 && (fs.f_flag & ST_RDONLY) != 0) return -1;
        throw;
    }
}

bool FileSystem::lockIsTheFile() const { return lockFd_ < 0 || sameFile(lockFd_, dataDir_ / kLockName); }

bool FileSystem::relockIfReplaced() {
    for (int tries = 0; lock_ != LockMode::None && !lockIsTheFile(); ++tries) {
        if (tries == kRelockTries) fail(kDataInUse, "the lock file keeps changing");
        const int fd = openLockFile(lock_);
        if (fd < 0) break;
        if (!setLock(fd, lock_)) {
            ::close(fd);
            return false;
        }
        ::close(lockFd_);
        lockFd_ = fd;
    }
    return true;
}

bool FileSystem::tryLock(LockMode mode) {
    if (mode == lock_) return true;
    if (lockFd_ < 0) {
        if (mode == LockMode::None) {
            lock_ = mode;
            return true;
        }
        lockFd_ = openLockFile(mode);
    }
    if (lockFd_ >= 0 && !setLock(lockFd_, mode)) return false;
    lock_ = mode;
    if (!relockIfReplaced()) {
        if (lockFd_ >= 0) setLock(lockFd_, LockMode::None);
        lock_ = LockMode::None;
        return false;
    }
    // What another run changed while the lock was not held must be read anew.
    forgetDescriptors();
    return true;
}

ReaderLock::ReaderLock(std::filesystem::path dataDir) : path_(std::move(dataDir) / kLockName) {}

ReaderLock::~ReaderLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool ReaderLock::tryLock() {
    for (int tries = 0; tries < kRelockTries; ++tries) {
        if (fd_ < 0) fd_ = openToRead(path_);
        if (fd_ < 0) return true;
        if (!setLock(fd_, LockMode::Shared)) return false;
        if (sameFile(fd_, path_)) return true;
        ::close(fd_);
        fd_ = -1;
    }
    fail(kDataInUse, "the lock file keeps changing");
}

}  // namespace platform
