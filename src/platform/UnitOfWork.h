#pragma once
// The unit of work: between begin() and commit() the changes of the data
// files stay in memory as pending files (reads see them), and commit() makes
// them all durable together through the rollback journal
// (platform/Journal.h), or none of them. Units do not nest. A unit needs the
// exclusive lock: one begun without it takes it for itself (and fails with
// 121 when another run holds a lock), and gives it back at its end.
//
// A commit goes through numbered steps, each flushed before the next one
// depends on it (only what was flushed survives a power cut, and the names
// of a directory change on the disk in any order until it is flushed); the
// state after each step says what is on the disk, and a cut anywhere leaves
// the old files or the new ones:
// A unit writes the files of one folder, the data directory or a drive's,
// and its journal lies in that folder.
//   1. the journal, made new: what each file was (its length and the bytes
//      about to be written over, in the ranges of platform/PatchSpans.h, or
//      the length and checksum of the file it will replace), flushed, and
//      the folder flushed;
//   2. every replaced file written whole beside its target as NAME.new and
//      flushed; each target renamed to NAME.old; the directories flushed;
//   3. each NAME.new renamed over its target, the bytes written in place,
//      each file flushed, then the directories;
//   4. the commit record appended to the journal and flushed: the commit;
//   5. the NAME.old files removed and the directories flushed, and only then
//      the journal removed, so that no NAME.old outlives the journal that
//      names it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Disk.h"
#include "platform/DosNames.h"
#include "platform/FileDescriptor.h"
#include "platform/Journal.h"
#include "platform/JournalRecovery.h"
#include "platform/LockFile.h"
#include "platform/PatchSpans.h"
#include "platform/PendingFile.h"

namespace platform {

// Where a unit stands; a commit moves it down this list, one step at a time.
enum class UnitState {
    Closed,          // no unit: nothing pending, reads go to the disk
    Open,            // begun under the exclusive lock: changes in memory, the disk untouched
    JournalWritten,  // step 1 done: the disk can be put back from the journal
    Staged,          // step 2 done: every NAME.new flushed, every replaced target NAME.old
    Written,         // step 3 done: every change on the disk and flushed, the journal still hot
    Committed,       // step 4 done: the changes stand; only the tidy-up is left
};

// What a record file reads through: the descriptor of the file as it is on
// disk (-1: not there) and the open unit's changes of it (null: none).
struct FileView {
    int fd = -1;
    const PendingFile* pending = nullptr;
};

class UnitOfWork {
public:
    // `onCommit` is told after each commit that changed a file.
    UnitOfWork(DosNames& names, Disk& disk, LockFile& lock, JournalRecovery& recovery,
               const std::function<void()>& onCommit);

    // Takes or gives back the lock (LockFile::set); what another run may
    // have changed meanwhile is read anew.
    bool setLock(LockMode mode);

    void begin();
    // Throws Failure, with the DOS name of the file whose write failed (or,
    // for the journal, the lock or a folder's flush, Failure::wholeUnit and
    // the first file); the disk is as before then, and the unit still open
    // to commit again or roll back. A failed flush of the commit record is
    // trusted no further: the record is cut off and flushed before the
    // files are put back, and where even that fails (kCommitUnsure)
    // everything is left for the next start, and no unit begins before.
    void commit();
    // Drops every change of the open unit.
    void rollback();
    UnitState state() const { return state_; }
    // Rolls back the journal an interrupted run left behind; begin() does
    // this too, and fails while it cannot. Only under the exclusive lock: a
    // journal is hot only when no other run holds a lock.
    Recovery recover();
    // The same in a drive folder just opened, before anything in it is
    // used; throws Failure while it cannot.
    void recoverDrive(const std::filesystem::path& dir);

    // Good while generation() stays the same.
    FileView view(const std::filesystem::path& path);
    std::uint64_t generation() const { return generation_; }
    // The open unit's changes of a file, made on first use. Only in a unit.
    PendingFile& touch(const std::filesystem::path& path);
    // The open unit's changes of a file; null when it has none.
    const PendingFile* pending(const std::filesystem::path& path) const;
    // Runs a change in the open unit, or as a unit of its own.
    void inOwnUnit(const std::function<void()>& change);
    // Drops what was read of the disk: it may have changed under it.
    void forget();

private:
    struct Commit {
        std::vector<PendingFile*> files;
        OwnFolder folder;  // the one the files are in, with the journal
        Journal journal;
        // Of each patched file, in the order of `files`: what step 3 writes.
        std::vector<std::vector<PatchSpan>> spans;
        std::string journalBytes;
        // A failure names the data file whose write failed; none for the
        // journal, the lock or a flush of the folder, which stand for every
        // file of the unit.
        std::string concerns;
    };
    std::vector<PendingFile*> changedFiles();
    // Also gives the ranges each patched file is written in.
    Journal journalOf(const std::vector<PendingFile*>& files, std::vector<std::vector<PatchSpan>>& spans);
    OwnFolder folderOf(const std::vector<PendingFile*>& files) const;
    // Makes at once, outside the journal, the empty files the unit only
    // opened in a folder it writes nothing else in, and leaves them out.
    void makeOutsideItsFolder(std::vector<PendingFile*>& files);
    // A data directory this run may not write (LockFile::writeRefused)
    // fails the commit of its files, naming the first.
    void refuseUnwritable(const std::vector<PendingFile*>& files, const OwnFolder& folder) const;
    void writeJournal(Commit& commit);
    void stageReplacements(Commit& commit);
    void writeChanges(Commit& commit);
    void writeCommitRecord(Commit& commit);
    // After a failure: the journal durably without its commit record, so
    // that it may be rolled back; false when the disk refused that too.
    bool uncommit(const Commit& commit);
    // Names in a failure of the commit the file whose write failed, or the
    // unit's first file for a failure of the whole unit.
    void nameTheFile(Failure& failure, const Commit& commit) const;
    void tidyUp(Commit& commit);
    // Moves on from step `from` to `to`.
    void advance(UnitState from, UnitState to);
    // Asserted in the test build (platform/UnitChecks.cpp).
    void checkInvariants() const;
    // What the step the unit has reached guarantees on the disk.
    bool stepStandsOnDisk() const;
    bool noOldOutlivesItsJournal() const;
    // The unit's first file that its commit writes; its folder holds the journal.
    const PendingFile* firstWritten() const;

    DosNames& names_;
    Disk& disk_;
    LockFile& lock_;
    JournalRecovery& recovery_;
    const std::function<void()>& onCommit_;
    UnitState state_ = UnitState::Closed;
    bool tookLock_ = false;
    // A commit whose record may or may not reach the disk: only the next
    // start may look at the journal.
    bool unsure_ = false;
    std::map<std::filesystem::path, PendingFile> pending_;
    // Open descriptors for reading, kept across opens of a channel; dropped
    // whenever the disk may have changed under them.
    std::map<std::filesystem::path, FileDescriptor> descriptors_;
    std::uint64_t generation_ = 1;
};

}  // namespace platform
