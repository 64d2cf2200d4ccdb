#pragma once
// The lock of a data directory: one byte of TALVERO.LCK, read-locked by
// every run that reads, write-locked by the one that changes the files.
// POSIX record locks, which a network share with a lock manager honours;
// open file description locks, so that closing another descriptor of the
// file elsewhere does not drop them.
//
// A lock is on a file, not on a name: whoever removes or replaces the file
// has unlocked it for everybody who opens the name afresh. So after each
// lock, and again before a commit writes, the locked file must still be the
// one the name leads to, or the lock is taken again there.
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/FileDescriptor.h"
#include "platform/Services.h"

namespace platform {

enum class LockMode { None, Shared, Exclusive };

class LockFile {
public:
    // The lock of a run that may change the files: it makes the lock file
    // when missing. A clerk who may not write it (read rights only, a
    // read-only file system) locks it through a read-only descriptor, and
    // where it cannot be made, nobody can write the folder: no lock is
    // needed. Either way the files are read as usual, and writeRefused()
    // says why no change may be committed.
    // `dataDir` gives the path the data directory's entries are reached by
    // (platform/DosNames.h), when the lock is first taken.
    static LockFile forChanges(std::function<std::filesystem::path()> dataDir);
    // The shared lock of a reader that writes nothing (check, export): it
    // makes no lock file, and a directory without one has never had a
    // clerk at work.
    static LockFile forReading(const std::filesystem::path& dataDir);

    // Takes the lock in `mode` (Exclusive while Shared is held converts it;
    // None releases). False when another run holds a lock that conflicts;
    // nothing waits here. A conversion refused keeps the lock held before.
    // A failure names the lock file.
    bool set(LockMode mode);
    LockMode held() const { return held_; }
    // Whether the locked file is still the one the name leads to; if not,
    // the lock is taken again on the file there (false when another run
    // holds it).
    bool follow();
    // Why this run may not change the data directory's files, though it
    // holds what it asked for (the exclusive lock then stands for a shared
    // one: nothing can be written); nullopt when it may.
    const std::optional<Failure>& writeRefused() const { return writeRefused_; }

    // The lock file opened (none: no lock needed), and why it may not be
    // written, when it may not.
    struct Opened {
        FileDescriptor fd;
        std::optional<Failure> writeRefused;
    };

private:
    using Opener = std::function<Opened(const std::filesystem::path& dataDir)>;
    LockFile(std::function<std::filesystem::path()> dataDir, Opener open);
    bool setHeld(LockMode mode);
    std::filesystem::path path() const;

    std::function<std::filesystem::path()> dataDir_;
    Opener open_;
    FileDescriptor fd_;
    LockMode held_ = LockMode::None;
    std::optional<Failure> writeRefused_;
};

// The shared lock for a reader (LockFile::forReading), released when it goes.
class ReaderLock {
public:
    explicit ReaderLock(const std::filesystem::path& dataDir) : file_(LockFile::forReading(dataDir)) {}
    // False while a clerk holds the exclusive lock. Throws Failure for a
    // lock file that is not a regular file.
    bool tryLock() { return file_.set(LockMode::Shared); }

private:
    LockFile file_;
};

}  // namespace platform
