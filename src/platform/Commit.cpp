// The commit of a unit of work, in the numbered steps of
// platform/UnitOfWork.h; the recovery of a journal left behind is in
// platform/JournalRecovery.cpp.
#include <sys/types.h>

#include <algorithm>

#include "platform/ErrorCodes.h"
#include "platform/Invariants.h"
#include "platform/OwnFiles.h"
#include "platform/PatchSpans.h"
#include "platform/Services.h"
#include "platform/UnitOfWork.h"

namespace platform {

namespace fs = std::filesystem;

std::vector<PendingFile*> UnitOfWork::changedFiles() {
    std::vector<PendingFile*> files;
    for (auto& [path, file] : pending_) {
        // A missing file that was only looked at, or made and removed again.
        if (!file.existed && !file.present) continue;
        // Unchanged.
        if (file.existed && !file.replaced && file.patches.empty()) continue;
        files.push_back(&file);
    }
    return files;
}

namespace {

// A missing file the unit only opened: made empty, it reads as it did.
bool onlyMade(const PendingFile& file) {
    return !file.existed && file.present && !file.replaced && file.patches.empty();
}

}  // namespace

void UnitOfWork::makeOutsideItsFolder(std::vector<PendingFile*>& files) {
    const auto written = std::find_if(files.begin(), files.end(), [](const PendingFile* f) { return !onlyMade(*f); });
    const fs::path dir = (written != files.end() ? *written : files.front())->path.parent_path();
    std::vector<fs::path> made;
    for (auto it = files.begin(); it != files.end();) {
        if (onlyMade(**it) && (*it)->path.parent_path() != dir) {
            try {
                disk_.openForWriting((*it)->path, false);
            } catch (Failure& failure) {
                if (failure.dosName.empty()) failure.dosName = names_.dosNameOf((*it)->path);
                throw;
            }
            made.push_back((*it)->path.parent_path());
            it = files.erase(it);
        } else {
            ++it;
        }
    }
    for (const fs::path& folder : made) disk_.syncDir(folder);
}

OwnFolder UnitOfWork::folderOf(const std::vector<PendingFile*>& files) const {
    const fs::path dir = files.front()->path.parent_path();
    for (const PendingFile* file : files) {
        // One journal governs one folder: a unit never writes two.
        if (file->path.parent_path() != dir) fail(kInternalError, "a unit of work writes two folders");
    }
    return {dir, names_.inDataDir(files.front()->path)};
}

Journal UnitOfWork::journalOf(const std::vector<PendingFile*>& files, std::vector<std::vector<PatchSpan>>& spans) {
    Journal journal;
    for (PendingFile* file : files) {
        JournalEntry entry;
        entry.existed = file->existed;
        entry.present = file->present;
        entry.name = file->path.filename().string();
        if (file->replaced) {
            entry.kind = JournalEntry::Kind::Replaced;
            if (file->existed) {
                // What its NAME.old must be for a rollback to put it back.
                bool found = false;
                const std::string old = readWholeFile(file->path, found);
                entry.oldLength = old.size();
                entry.oldCrc = crc32(old);
            }
        } else {
            entry.kind = JournalEntry::Kind::Patched;
            entry.length = file->diskLength;
            spans.push_back(patchSpans(file->patches, file->diskLength, view(file->path).fd, file->path.string()));
            for (const PatchSpan& span : spans.back()) {
                if (!span.before.empty()) entry.originals.emplace_back(span.offset, span.before);
            }
        }
        journal.entries.push_back(std::move(entry));
    }
    return journal;
}

void UnitOfWork::commit() {
    if (state_ == UnitState::Closed) fail(kInternalError, "no unit of work is open");
    assert(state_ == UnitState::Open);
    Commit commit;
    commit.files = changedFiles();
    if (commit.files.empty()) {
        rollback();
        return;
    }
    // A record file a backup opens to read is made where it was missing;
    // its unit writes the drive's folder only.
    makeOutsideItsFolder(commit.files);
    commit.folder = folderOf(commit.files);
    refuseUnwritable(commit.files, commit.folder);
    writeJournal(commit);
    try {
        stageReplacements(commit);
        writeChanges(commit);
        writeCommitRecord(commit);
    } catch (Failure& failure) {
        if (!uncommit(commit)) {
            unsure_ = true;
            state_ = UnitState::Open;
            forget();
            throw Failure(kCommitUnsure, "the commit record could not be cut off: " + std::string(failure.what()),
                          commit.concerns);
        }
        try {
            recovery_.rollBack(commit.folder, commit.journal);
        } catch (const Failure&) {
            // The journal stays hot; the next start, or the next unit, rolls it back.
        }
        state_ = UnitState::Open;
        forget();
        nameTheFile(failure, commit);
        throw;
    }
    tidyUp(commit);
    rollback();
    if (onCommit_) onCommit_();
}

// 1. A failure here touched no data file: the journal goes, the unit stays open.
void UnitOfWork::writeJournal(Commit& commit) {
    try {
        // Someone who removed the lock file while we held it has let
        // another clerk lock a new one: write nothing unless ours is it.
        if (!lock_.follow()) fail(kDataInUse, "the data files are in use");
        commit.journal = journalOf(commit.files, commit.spans);
        assert(commit.journal.entries.size() == commit.files.size());
        commit.journalBytes = encodeJournal(commit.journal);
        const fs::path journal = JournalRecovery::journalPath(commit.folder);
        disk_.writeFile(journal, commit.journalBytes, journal);
        disk_.syncDir(commit.folder.dir);
    } catch (Failure& failure) {
        try {
            disk_.remove(JournalRecovery::journalPath(commit.folder));
        } catch (const Failure&) {
            // Torn or not, a journal written before any data file was touched
            // is dropped at the next start.
        }
        forget();
        nameTheFile(failure, commit);
        throw;
    }
    advance(UnitState::Open, UnitState::JournalWritten);
}

// 2. Every NAME.old is there, flushed, before any NAME.new takes its place.
void UnitOfWork::stageReplacements(Commit& commit) {
    bool staged = false;
    for (PendingFile* file : commit.files) {
        staged |= file->replaced;
        if (!file->replaced || !file->present) continue;
        commit.concerns = names_.dosNameOf(file->path);
        const fs::path staged = beside(file->path, ".new");
        disk_.remove(staged);
        if (file->copyOf.empty()) {
            disk_.writeFile(staged, file->content, file->path);
        } else {
            disk_.copyFile(file->copyOf, staged, file->path);
        }
    }
    for (PendingFile* file : commit.files) {
        if (!file->replaced || !file->existed) continue;
        commit.concerns = names_.dosNameOf(file->path);
        disk_.rename(file->path, beside(file->path, ".old"));
    }
    commit.concerns.clear();
    // Bytes written in place alone changed no name here.
    if (staged) disk_.syncDir(commit.folder.dir);
    advance(UnitState::JournalWritten, UnitState::Staged);
}

// 3. The new files in place and the bytes written over the old, all flushed.
void UnitOfWork::writeChanges(Commit& commit) {
    // Whether a name was made or renamed, which only the folder's flush keeps.
    bool named = false;
    for (PendingFile* file : commit.files) {
        if (!file->replaced || !file->present) continue;
        commit.concerns = names_.dosNameOf(file->path);
        disk_.rename(beside(file->path, ".new"), file->path);
        named = true;
    }
    auto spans = commit.spans.begin();
    for (PendingFile* file : commit.files) {
        if (file->replaced) continue;
        named |= !file->existed;
        commit.concerns = names_.dosNameOf(file->path);
        const FileDescriptor fd = disk_.openForWriting(file->path, false);
        for (const PatchSpan& span : *spans++)
            disk_.writeAt(fd.get(), span.after, static_cast<off_t>(span.offset), file->path);
        disk_.sync(fd.get(), file->path);
    }
    commit.concerns.clear();
    if (named) disk_.syncDir(commit.folder.dir);
    advance(UnitState::Staged, UnitState::Written);
}

// 4. The commit: a journal with its commit record is never rolled back.
void UnitOfWork::writeCommitRecord(Commit& commit) {
    commit.concerns.clear();
    const fs::path journal = JournalRecovery::journalPath(commit.folder);
    const FileDescriptor fd = disk_.openForWriting(journal, false);
    disk_.writeAt(fd.get(), commitRecord(commit.journalBytes), static_cast<off_t>(commitOffset(commit.journalBytes)),
                  journal);
    disk_.sync(fd.get(), journal);
    advance(UnitState::Written, UnitState::Committed);
}

void UnitOfWork::nameTheFile(Failure& failure, const Commit& commit) const {
    // The journal, refused, stands for every file of the unit.
    if (!failure.dosName.empty() && failure.dosName != kJournalName) return;
    failure.wholeUnit = commit.concerns.empty();
    failure.dosName = failure.wholeUnit ? names_.dosNameOf(commit.files.front()->path) : commit.concerns;
}

bool UnitOfWork::uncommit(const Commit& commit) {
    // Before step 4 no commit record was written.
    if (state_ != UnitState::Written) return true;
    const fs::path journal = JournalRecovery::journalPath(commit.folder);
    try {
        const FileDescriptor fd = disk_.openForWriting(journal, false);
        disk_.truncate(fd.get(), static_cast<off_t>(commit.journalBytes.size()), journal);
        disk_.sync(fd.get(), journal);
    } catch (const Failure&) {
        return false;
    }
    return true;
}

// 5. Only tidies up: a failure here changes nothing of the commit (the next
// unit, or the next start, finishes it).
void UnitOfWork::tidyUp(Commit& commit) {
    assert(state_ == UnitState::Committed);
    try {
        commit.journal.committed = true;
        recovery_.finishCommit(commit.folder, commit.journal, true);
    } catch (const Failure&) {
    }
}

}  // namespace platform
