// The lock of the data directory: one byte of TALVERO.LCK, read-locked by
// every run that reads, write-locked by the one that changes the files.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/ErrorCodes.h"
#include "platform/FileSystem.h"

namespace platform {

namespace {

constexpr const char* kLockName = "TALVERO.LCK";

short lockType(LockMode mode) {
    switch (mode) {
    case LockMode::Shared: return F_RDLCK;
    case LockMode::Exclusive: return F_WRLCK;
    case LockMode::None: break;
    }
    return F_UNLCK;
}

}  // namespace

bool FileSystem::tryLock(LockMode mode) {
    if (mode == lock_) return true;
    if (lockFd_ < 0) {
        if (mode == LockMode::None) return true;
        // Made once and never removed: it only carries the locks.
        const std::filesystem::path path = dataDir_ / kLockName;
        lockFd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (lockFd_ < 0) failWithErrno(errno, "opening " + path.string());
    }
    struct flock lock {};
    lock.l_type = lockType(mode);
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 1;
    if (::fcntl(lockFd_, F_OFD_SETLK, &lock) != 0) {
        if (errno == EAGAIN || errno == EACCES) return false;
        failWithErrno(errno, "locking the data files");
    }
    lock_ = mode;
    // What another run changed while the lock was not held must be read anew.
    forgetDescriptors();
    return true;
}

}  // namespace platform

namespace platform {

ReaderLock::ReaderLock(const std::filesystem::path& dataDir) {
    fd_ = ::open((dataDir / kLockName).c_str(), O_RDONLY | O_CLOEXEC);
}

ReaderLock::~ReaderLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool ReaderLock::tryLock() {
    if (fd_ < 0) return true;
    struct flock lock {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 1;
    if (::fcntl(fd_, F_OFD_SETLK, &lock) == 0) return true;
    if (errno == EAGAIN || errno == EACCES) return false;
    failWithErrno(errno, "locking the data files");
}

}  // namespace platform
