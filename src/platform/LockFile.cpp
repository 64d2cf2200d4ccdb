#include "platform/LockFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <utility>

#include "platform/ErrorCodes.h"
#include "platform/SafeOpen.h"
#include "platform/Services.h"

namespace platform {

namespace fs = std::filesystem;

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
    failWithErrno(errno, "locking the data files");
}

// The lock taken for `mode` on a lock file that may not be written: a
// shared one in place of the exclusive, since no change can be committed.
LockMode lockable(LockMode mode, const std::optional<Failure>& writeRefused) {
    return writeRefused && mode == LockMode::Exclusive ? LockMode::Shared : mode;
}

// Whether the descriptor is the file the path names now.
bool sameFile(int fd, const fs::path& path) {
    struct stat held {};
    if (::fstat(fd, &held) != 0) failWithErrno(errno, "looking at the lock file");
    const std::optional<struct stat> named = lookAt(path);
    return named && named->st_dev == held.st_dev && named->st_ino == held.st_ino;
}

bool onReadOnlyFileSystem(const fs::path& dir) {
    struct statvfs fs {};
    return ::statvfs(dir.c_str(), &fs) == 0 && (fs.f_flag & ST_RDONLY) != 0;
}

// Made once and never removed: it only carries the locks. One this account
// cannot write (a read-only file system, a folder or lock file it may not
// write) is opened to read, and says why nothing can be changed; where
// none can be made, nobody can write the folder either: no lock is needed.
LockFile::Opened openForChanges(const fs::path& dataDir) {
    const fs::path path = dataDir / kLockName;
    try {
        return {openOrMake(path), std::nullopt};
    } catch (const Failure& failure) {
        if (failure.code != kPermissionDenied && failure.code != kDeviceIoError) throw;
        FileDescriptor fd = openToRead(path);
        if (!fd && failure.code == kDeviceIoError && !onReadOnlyFileSystem(dataDir)) throw;
        return {std::move(fd), failure};
    }
}

}  // namespace

LockFile::LockFile(std::function<fs::path()> dataDir, Opener open)
    : dataDir_(std::move(dataDir)), open_(std::move(open)) {}

LockFile LockFile::forChanges(std::function<fs::path()> dataDir) {
    return LockFile(std::move(dataDir), openForChanges);
}

LockFile LockFile::forReading(const fs::path& dataDir) {
    return LockFile([dataDir] { return dataDir; },
                    [](const fs::path& dir) {
                        return Opened{openToRead(dir / kLockName), std::nullopt};
                    });
}

fs::path LockFile::path() const { return dataDir_() / kLockName; }

bool LockFile::follow() {
    if (held_ == LockMode::None || !fd_) return true;
    fs::path named;
    try {
        named = path();
    } catch (const Failure& failure) {
        // A directory removed under us: nobody can lock a new file there.
        if (failure.code == kPathNotFound) return true;
        throw;
    }
    for (int tries = 0; !sameFile(fd_.get(), named); ++tries) {
        if (tries == kRelockTries) fail(kDataInUse, "the lock file keeps changing");
        Opened opened = open_(dataDir_());
        if (!opened.fd) break;
        if (!setLock(opened.fd.get(), lockable(held_, opened.writeRefused))) return false;
        fd_ = std::move(opened.fd);
        writeRefused_ = std::move(opened.writeRefused);
    }
    return true;
}

bool LockFile::set(LockMode mode) {
    // Whatever goes wrong here goes wrong with the lock file, and is told so.
    try {
        return setHeld(mode);
    } catch (Failure& failure) {
        failure.dosName = kLockName;
        throw;
    }
}

bool LockFile::setHeld(LockMode mode) {
    if (mode == held_) return true;
    if (!fd_) {
        if (mode == LockMode::None) {
            held_ = mode;
            return true;
        }
        Opened opened = open_(dataDir_());
        fd_ = std::move(opened.fd);
        writeRefused_ = std::move(opened.writeRefused);
    }
    if (fd_ && !setLock(fd_.get(), lockable(mode, writeRefused_))) return false;
    held_ = mode;
    if (!follow()) {
        if (fd_) setLock(fd_.get(), LockMode::None);
        held_ = LockMode::None;
        return false;
    }
    return true;
}

}  // namespace platform
