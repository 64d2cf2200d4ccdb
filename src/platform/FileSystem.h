#pragma once
// The data files as the store sees them: opened by their DOS name
// (platform/DosNames.h), locked (platform/LockFile.h), and changed only
// through a unit of work (platform/UnitOfWork.h) whose journal a stopped run
// leaves for the next to recover (platform/JournalRecovery.h). A change made
// outside a unit is a unit of its own.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Disk.h"
#include "platform/DosNames.h"
#include "platform/Faults.h"
#include "platform/FileStamp.h"
#include "platform/JournalRecovery.h"
#include "platform/LockFile.h"
#include "platform/PendingFile.h"
#include "platform/ReadAhead.h"
#include "platform/UnitOfWork.h"

namespace platform {

class RecordFile;
class TextInput;
class TextOutput;

class FileSystem {
public:
    // Drives a and b are read from the environment.
    FileSystem(std::filesystem::path dataDir, Faults& faults);
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;

    // The path the data directory's entries are reached by (platform/DosNames.h).
    const std::filesystem::path& dataDir() const { return names_.dataDir(); }
    // Points a drive letter ('a' or 'b', any case) at a directory; nullopt: unset.
    void setDrive(char letter, std::optional<std::filesystem::path> dir);

    // The path a DOS name stands for; throws Failure (bad name, no disk).
    std::filesystem::path resolve(const std::string& dosName) const { return names_.resolve(dosName); }
    // Whether the file exists (as the open unit has it); throws Failure for
    // a bad name or a drive without a disk.
    bool exists(const std::string& dosName) const;
    // Removes the file; a missing file is failure 53.
    void remove(const std::string& dosName);

    // A random-access file of fixed-length records. A missing one is made
    // empty, where this run may write its folder (else it reads as empty).
    // `forWriting`: a file that cannot be written fails here.
    std::unique_ptr<RecordFile> openRecords(const std::string& dosName, int recordLength, bool forWriting);
    // Opens again a record file closed since, as openRecords would: false
    // when the files may have changed since it was open (or it was not
    // there), and it must be opened anew.
    bool reopen(RecordFile& file, bool forWriting);
    // A text file to read; a missing file is failure 53.
    std::unique_ptr<TextInput> openInput(const std::string& dosName);
    // A text file to write, emptied (or made) on opening.
    std::unique_ptr<TextOutput> openOutput(const std::string& dosName);
    // Whether a file can be read, to be copied; a missing file is failure 53.
    void checkReadable(const std::string& dosName);
    // Makes `to` a copy of `from` as the unit has it, byte for byte whatever
    // it holds: at the commit a new file replaces the old one in one step.
    // InPlace: a `to` of the same length that may be written keeps its
    // place, and only the blocks in which it differs are written over, as
    // any change of a file in place is. A missing `from` is failure 53.
    enum class CopyWay { Whole, InPlace };
    void copyFile(const std::string& from, const std::string& to, CopyWay way = CopyWay::Whole);

    // The lock of the data directory, shared by every run on it, on any
    // machine. False when another run holds a lock that conflicts; nothing
    // waits here.
    bool tryLock(LockMode mode) { return unit_.setLock(mode); }
    LockMode lockHeld() const { return lock_.held(); }
    bool holdsLock() const { return lockHeld() != LockMode::None; }

    // Units of work (platform/UnitOfWork.h).
    void begin() { unit_.begin(); }
    void commit() { unit_.commit(); }
    void rollback() { unit_.rollback(); }
    bool inUnit() const { return unit_.state() != UnitState::Closed; }
    Recovery recover() { return unit_.recover(); }
    // Why the last recovery failed (platform/JournalRecovery.h).
    Failure unrecovered() const { return platform::unrecovered(recovery_.keptOld()); }
    // Of the data directory.
    JournalState journalState() const { return recovery_.journalState(dataFolder()); }
    // False without a data directory: the action that needs one says so.
    bool recoveryDue() const;
    std::vector<std::filesystem::path> leftovers() const { return recovery_.leftovers(dataFolder()); }
    // Told after each commit that changed a file (tests keep the states).
    std::function<void()> onCommit;

    using View = FileView;
    View view(const std::filesystem::path& path) { return unit_.view(path); }
    std::uint64_t generation() const { return unit_.generation(); }
    PendingFile& touch(const std::filesystem::path& path) { return unit_.touch(path); }
    void inOwnUnit(const std::function<void()>& change) { unit_.inOwnUnit(change); }
    Faults& faults() { return faults_; }
    // The warning, once a run, that the folder of the file does not flush
    // (platform/FlushWarning.h); `which` names the folder.
    std::optional<std::string> flushWarning(const std::string& dosName, const std::string& which);
    // The stamp of a data file as the disk has it, through the descriptor
    // held for reading it; nullopt when it is not on the disk, or the open
    // unit makes it a new file.
    std::optional<FileStamp> stamp(const std::string& dosName);
    // What scans of a file read ahead, kept across opens of it while the
    // files stay as they were read (the same generation).
    ReadAhead& readAhead(const std::filesystem::path& path);

private:
    OwnFolder dataFolder() const { return {dataDir(), true}; }
    // Whether a file may be made in the folder: this account may write it,
    // and the lock does not say the data files may not be changed.
    bool mayMakeIn(const std::filesystem::path& dir) const;
    std::string contentOf(const std::string& dosName);
    // The InPlace copy; false when `target` is to be copied whole.
    bool copyInPlace(const std::filesystem::path& source, const std::filesystem::path& target);
    // The size of a file on disk; failure 53 when there is none.
    std::uint64_t sizeOf(const std::filesystem::path& path, const std::string& dosName) const;

    // Whether a file may be written, asked of the file system once a
    // generation: the purge opens a file for writing at every record.
    void requireWritable(const std::filesystem::path& path, const std::string& dosName);

    struct Kept {
        std::uint64_t generation = 0;
        ReadAhead ahead;
    };
    // By path (its text: looked up at every record).
    std::map<std::string, Kept, std::less<>> readAheads_;
    std::map<std::string, std::uint64_t, std::less<>> writableSeen_;  // -> generation it was found writable in

    DosNames names_;
    Faults& faults_;
    Disk disk_;
    LockFile lock_;
    JournalRecovery recovery_;
    UnitOfWork unit_;
    std::set<std::pair<dev_t, ino_t>> toldNoFlush_;
};

// An open record file. Record numbers start at 1.
class RecordFile {
public:
    // `seen`: the file as the open found it, good for this generation.
    RecordFile(FileSystem& files, std::filesystem::path path, std::string dosName, int recordLength,
               const FileSystem::View& seen);
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Reads record n into `bytes`. A record that is not wholly in the file
    // (past the end, or a damaged partial tail) gives zero bytes and false.
    bool read(std::int16_t n, std::string& bytes);
    // Writes record n; writing the record after the last one appends it
    // (over a partial tail, if the file has one). A write that fails
    // changes nothing.
    void write(std::int16_t n, const std::string& bytes);
    // How many whole records it holds as the open unit has it: what a read
    // of them all may reserve room for (0 when it cannot be looked at).
    std::size_t recordCount();

    const std::string& dosName() const { return name_; }

private:
    friend class FileSystem;
    const FileSystem::View& current();

    FileSystem& files_;
    std::filesystem::path path_;
    std::string name_;
    int recordLength_;
    FileSystem::View view_;
    std::uint64_t seen_ = 0;  // generation of view_ and ahead_
    ReadAhead* ahead_;        // the file system's, of this file
};

// A text file read item by item: one quoted or plain item per line.
class TextInput {
public:
    TextInput(std::string content, std::string dosName, Faults& faults);
    // No item left (only line ends, blanks or an end-of-file mark remain).
    bool atEnd() const;
    // The next item: the text between the quotation marks of a quoted item
    // (blanks kept), or a plain item up to a comma or the line end with
    // trailing blanks cut. Reading at the end is failure 62.
    std::string readItem();

private:
    std::string content_;
    std::size_t pos_ = 0;
    std::string name_;
    Faults& faults_;
};

// A text file written line by line.
class TextOutput {
public:
    TextOutput(FileSystem& files, std::filesystem::path path, std::string dosName);
    // Writes the bytes after those written so far; a write that fails
    // changes nothing.
    void write(const std::string& bytes);

private:
    FileSystem& files_;
    std::filesystem::path path_;
    std::string name_;
    std::uint64_t written_ = 0;
};

}  // namespace platform
