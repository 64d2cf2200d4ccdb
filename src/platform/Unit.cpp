// Units of work: the commit through the rollback journal (the recovery of
// a journal left behind is in Recovery.cpp).
//
// A commit, in this order. Only what was flushed survives a power cut, and
// the names of a directory change on the disk in any order until the
// directory is flushed; so each step below is flushed before the next one
// depends on it, and a cut anywhere leaves the old files or the new ones:
//   1. the journal, made new: what each file was (its length and the bytes
//      about to be written over, or that it will be replaced), flushed, and
//      every directory the unit touches flushed;
//   2. every replaced file written whole beside its target as NAME.new and
//      flushed; each target renamed to NAME.old; the directories flushed;
//   3. each NAME.new renamed over its target, the bytes written in place,
//      each file flushed, then the directories;
//   4. the commit record appended to the journal and flushed: the commit;
//   5. the NAME.old files removed and the directories flushed, and only then
//      the journal removed, so that no NAME.old outlives the journal that
//      names it.
#include <unistd.h>

#include <algorithm>
#include <set>
#include <vector>

#include "platform/ErrorCodes.h"
#include "platform/FileSystem.h"
#include "platform/Journal.h"
#include "platform/OwnFiles.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The bytes in [offset, offset + length) of a file that reach below `below`.
std::string originalBytes(int fd, std::uint64_t offset, std::size_t length, std::uint64_t below,
                          const fs::path& path) {
    if (offset >= below) return {};
    std::string bytes(static_cast<std::size_t>(std::min<std::uint64_t>(length, below - offset)), '\0');
    bytes.resize(readAt(fd, offset, bytes.data(), bytes.size(), path.string()));
    return bytes;
}

}  // namespace

void FileSystem::begin() {
    if (inUnit_) fail(kInternalError, "a unit of work is open already");
    unitTookLock_ = lock_.held() != LockMode::Exclusive;
    if (unitTookLock_ && !tryLock(LockMode::Exclusive)) fail(kDataInUse, "the data files are in use");
    // Another run may have changed the files since they were last looked at.
    forgetDescriptors();
    Recovery recovery = Recovery::Failed;
    try {
        recovery = recover();
    } catch (...) {
        if (unitTookLock_) tryLock(LockMode::None);
        throw;
    }
    if (recovery == Recovery::Failed || recovery == Recovery::Foreign) {
        if (unitTookLock_) tryLock(LockMode::None);
        if (recovery == Recovery::Foreign) failOn(kForeignJournal, "a journal names files not ours", kJournalName);
        fail(kUnrecoveredJournal, "a journal could not be rolled back");
    }
    inUnit_ = true;
}

void FileSystem::rollback() {
    pending_.clear();
    inUnit_ = false;
    forgetDescriptors();
    if (unitTookLock_) tryLock(LockMode::None);
    unitTookLock_ = false;
}

Journal FileSystem::journalOf(const std::vector<PendingFile*>& files) {
    Journal journal;
    for (PendingFile* file : files) {
        const fs::path dir = file->path.parent_path();
        JournalEntry entry;
        entry.existed = file->existed;
        entry.present = file->present;
        entry.name = file->path.filename().string();
        if (dir != names_.dataDir()) {
            entry.place = names_.dosNameOf(file->path).front();
            const bool listed = std::any_of(journal.drives.begin(), journal.drives.end(),
                                            [&](const JournalDrive& d) { return d.letter == entry.place; });
            if (!listed) journal.drives.push_back({entry.place, names_.driveDir(entry.place)->string()});
        }
        if (file->replaced) {
            entry.kind = JournalEntry::Kind::Replaced;
        } else {
            entry.kind = JournalEntry::Kind::Patched;
            entry.length = file->diskLength;
            const View disk = view(file->path);
            for (const auto& [offset, bytes] : file->patches) {
                std::string before = originalBytes(disk.fd, offset, bytes.size(), file->diskLength, file->path);
                if (!before.empty()) entry.originals.emplace_back(offset, std::move(before));
            }
        }
        journal.entries.push_back(std::move(entry));
    }
    return journal;
}

void FileSystem::syncDirs(const Journal& journal) {
    std::set<fs::path> dirs{names_.dataDir()};
    for (const JournalDrive& drive : journal.drives) dirs.insert(drive.folder);
    for (const fs::path& dir : dirs) disk_.syncDir(dir);
}

// On a failure the disk is as before and the unit stays open with its
// changes, to be committed again or rolled back.
void FileSystem::commit() {
    if (!inUnit_) fail(kInternalError, "no unit of work is open");
    std::vector<PendingFile*> files;
    for (auto& [path, file] : pending_) {
        // A missing file that was only looked at, or made and removed again.
        if (!file.existed && !file.present) continue;
        // Unchanged.
        if (file.existed && !file.replaced && file.patches.empty()) continue;
        files.push_back(&file);
    }
    if (files.empty()) {
        rollback();
        return;
    }
    // A failure names the data file it concerns: the one being written, or
    // for the journal the first file it protects.
    std::string concerns = names_.dosNameOf(files.front()->path);
    const fs::path journalPath = names_.dataDir() / kJournalName;

    Journal journal;
    std::string journalBytes;
    try {
        // Someone who removed the lock file while we held it has let
        // another clerk lock a new one: write nothing unless ours is it.
        if (!lock_.follow()) fail(kDataInUse, "the data files are in use");
        journal = journalOf(files);
        journalBytes = encodeJournal(journal);
        disk_.writeFile(journalPath, journalBytes, journalPath);
        syncDirs(journal);
    } catch (Failure& failure) {
        try {
            disk_.remove(journalPath);
        } catch (const Failure&) {
            // Torn or not, a journal written before any data file was touched
            // is dropped at the next start.
        }
        forgetDescriptors();
        if (failure.dosName.empty()) failure.dosName = concerns;
        throw;
    }

    try {
        for (PendingFile* file : files) {
            if (!file->replaced || !file->present) continue;
            concerns = names_.dosNameOf(file->path);
            const fs::path staged = beside(file->path, ".new");
            disk_.remove(staged);
            if (file->copyOf.empty()) {
                disk_.writeFile(staged, file->content, file->path);
            } else {
                disk_.copyFile(file->copyOf, staged, file->path);
            }
        }
        for (PendingFile* file : files) {
            if (!file->replaced || !file->existed) continue;
            concerns = names_.dosNameOf(file->path);
            disk_.rename(file->path, beside(file->path, ".old"));
        }
        // Every NAME.old is there before any NAME.new takes its place.
        syncDirs(journal);
        for (PendingFile* file : files) {
            if (!file->replaced || !file->present) continue;
            concerns = names_.dosNameOf(file->path);
            disk_.rename(beside(file->path, ".new"), file->path);
        }
        for (PendingFile* file : files) {
            if (file->replaced) continue;
            concerns = names_.dosNameOf(file->path);
            const FileDescriptor fd = disk_.openForWriting(file->path, false);
            for (const auto& [offset, bytes] : file->patches)
                disk_.writeAt(fd.get(), bytes, static_cast<off_t>(offset), file->path);
            disk_.sync(fd.get(), file->path);
        }
        syncDirs(journal);
        // The commit: a journal with its commit record is never rolled back.
        concerns = names_.dosNameOf(files.front()->path);
        const FileDescriptor journalFd = disk_.openForWriting(journalPath, false);
        disk_.writeAt(journalFd.get(), commitRecord(journalBytes), static_cast<off_t>(commitOffset(journalBytes)),
                      journalPath);
        disk_.sync(journalFd.get(), journalPath);
    } catch (Failure& failure) {
        try {
            rollBack(journal);
        } catch (const Failure&) {
            // The journal stays hot; the next start, or the next unit, rolls it back.
        }
        forgetDescriptors();
        if (failure.dosName.empty()) failure.dosName = concerns;
        throw;
    }
    // Committed: what follows only tidies up, and a failure there changes
    // nothing of it (the next unit, or the next start, finishes it).
    try {
        journal.committed = true;
        finishCommit(journal);
    } catch (const Failure&) {
    }
    rollback();
    if (onCommit) onCommit();
}

}  // namespace platform
