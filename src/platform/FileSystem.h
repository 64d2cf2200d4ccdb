#pragma once
// Files by their DOS name (platform/DosNames.h).
//
// Every change goes through a unit of work: between begin() and commit()
// the changes stay in memory (reads see them), and commit() makes them all
// durable together through the rollback journal (platform/Journal.h), or
// none of them. A change made outside a unit is a unit of its own.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Disk.h"
#include "platform/DosNames.h"
#include "platform/Faults.h"
#include "platform/FileDescriptor.h"
#include "platform/Journal.h"
#include "platform/LockFile.h"
#include "platform/PendingFile.h"
#include "platform/ReadAhead.h"

namespace platform {

class RecordFile;
class TextInput;
class TextOutput;

enum class Recovery {
    Clean,       // no journal was left, or only a finished one's tidy-up
    RolledBack,  // an interrupted unit was rolled back
    Failed,      // a journal is left that could not be rolled back: nothing may change
    Foreign,     // a journal names files that are not the program's: it is not used, nothing may change
};

// What the journal in the data directory says.
enum class JournalState {
    None,        // there is none, or an empty one
    Finished,    // a finished commit whose tidy-up was cut short
    Torn,        // torn while it was written: no data file was touched yet
    Hot,         // an interrupted unit, to be rolled back
    Foreign,     // it names files the program does not keep, or bounds they cannot reach
    DriveAway,   // it names a drive folder that is not where it was
    NotRegular,  // TALVERO.JNL is a link, a directory, a device or a pipe, or far too large
};

class FileSystem {
public:
    // Drives a and b are read from the environment.
    FileSystem(std::filesystem::path dataDir, Faults& faults);
    ~FileSystem();
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;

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
    // empty. `forWriting`: a file that cannot be written fails here.
    std::unique_ptr<RecordFile> openRecords(const std::string& dosName, int recordLength,
                                            bool forWriting);
    // A text file to read; a missing file is failure 53.
    std::unique_ptr<TextInput> openInput(const std::string& dosName);
    // A text file to write, emptied (or made) on opening.
    std::unique_ptr<TextOutput> openOutput(const std::string& dosName);
    // Whether a file can be read, to be copied; a missing file is failure 53.
    void checkReadable(const std::string& dosName);
    // Makes `to` a copy of `from`, byte for byte whatever it holds: at the
    // commit a new file replaces the old one in one step. A missing `from`
    // is failure 53.
    void copyFile(const std::string& from, const std::string& to);

    // The lock of the data directory (platform/LockFile.h), shared by every
    // run on it, on any machine. False when another run holds a lock that
    // conflicts; nothing waits here.
    bool tryLock(LockMode mode);
    LockMode lockHeld() const { return lock_.held(); }

    // Units of work. They do not nest. A unit needs the exclusive lock: one
    // begun without it takes it for itself (and fails with 121 when another
    // run holds a lock), and gives it back at its end.
    void begin();
    // Throws Failure, with the DOS name of the file it concerns; the disk is
    // as before then, and the unit still open to commit again or roll back.
    void commit();
    // Drops every change of the open unit.
    void rollback();
    bool inUnit() const { return inUnit_; }
    // Rolls back the journal an interrupted run left behind; begin() does
    // this too, and fails while it cannot. Only under the exclusive lock: a
    // journal is hot only when no other run holds a lock.
    Recovery recover();
    // Whether an entry named TALVERO.JNL lies in the data directory.
    bool journalLeft() const;
    JournalState journalState() const;
    // Whether recover() has anything to do: a journal, or a NAME.new that a
    // commit stages beside a file, left by a stopped run.
    bool recoveryDue() const;
    // What a commit stages beside the program's own files (NAME.new,
    // NAME.old), regular files only, here and on the drives.
    std::vector<std::filesystem::path> leftovers() const;
    // Told after each commit that changed a file (tests keep the states).
    std::function<void()> onCommit;

    // What a RecordFile reads through: the descriptor of the file as it is
    // on disk (-1: not there) and the open unit's changes of it (null:
    // none). Good while generation() stays the same.
    struct View {
        int fd = -1;
        const PendingFile* pending = nullptr;
    };
    View view(const std::filesystem::path& path);
    std::uint64_t generation() const { return generation_; }
    // The open unit's changes of a file, made on first use. Only in a unit.
    PendingFile& touch(const std::filesystem::path& path);
    // Runs a change in the open unit, or as a unit of its own.
    void inOwnUnit(const std::function<void()>& change);
    Faults& faults() { return faults_; }

private:
    void forgetDescriptors();
    std::string contentOf(const std::string& dosName);
    // The size of a file on disk; failure 53 when there is none.
    std::uint64_t sizeOf(const std::filesystem::path& path, const std::string& dosName) const;
    void rollBack(const Journal& journal);
    void finishCommit(const Journal& journal);
    void syncDirs(const Journal& journal);
    void removeStaged();
    JournalState judge(const Journal& journal) const;
    std::optional<std::filesystem::path> placeDir(const Journal& journal, char place) const;
    std::filesystem::path pathOf(const Journal& journal, const JournalEntry& entry) const;
    Journal journalOf(const std::vector<PendingFile*>& files);

    DosNames names_;
    Faults& faults_;
    Disk disk_;

    bool inUnit_ = false;
    bool unitTookLock_ = false;
    LockFile lock_;
    std::map<std::filesystem::path, PendingFile> pending_;
    // Open descriptors for reading, kept across opens of a channel; dropped
    // whenever the disk may have changed under them.
    std::map<std::filesystem::path, FileDescriptor> descriptors_;
    std::uint64_t generation_ = 1;
};

// An open record file. Record numbers start at 1.
class RecordFile {
public:
    RecordFile(FileSystem& files, std::filesystem::path path, std::string dosName, int recordLength);
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Reads record n into `bytes`. A record that is not wholly in the file
    // (past the end, or a damaged partial tail) gives zero bytes and false.
    bool read(std::int16_t n, std::string& bytes);
    // Writes record n; writing the record after the last one appends it
    // (over a partial tail, if the file has one). A write that fails
    // changes nothing.
    void write(std::int16_t n, const std::string& bytes);

private:
    const FileSystem::View& current();

    FileSystem& files_;
    std::filesystem::path path_;
    std::string name_;
    int recordLength_;
    FileSystem::View view_;
    std::uint64_t seen_ = 0;  // generation of view_
    ReadAhead ahead_;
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

// Writes all of `bytes` to a descriptor; throws Failure mapped from errno.
void writeAll(int fd, const std::string& bytes, const std::string& what);

}  // namespace platform
