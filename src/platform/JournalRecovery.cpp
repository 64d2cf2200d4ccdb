#include "platform/JournalRecovery.h"

#include <sys/stat.h>

#include <algorithm>
#include <set>
#include <vector>

#include "platform/ErrorCodes.h"
#include "platform/Invariants.h"
#include "platform/OwnFiles.h"
#include "platform/SafeOpen.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

bool withinBounds(const JournalEntry& entry) {
    if (entry.length > kLargestFile || entry.oldLength > kLargestFile) return false;
    return std::all_of(entry.originals.begin(), entry.originals.end(), [](const auto& range) {
        return range.first <= kLargestFile && range.second.size() <= kLargestFile - range.first;
    });
}

// Whether an entry of that name lies in the folder (whatever it is).
bool entryThere(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

Failure unrecovered(const std::string& keptOld) {
    Failure failure(kUnrecoveredJournal, "a journal could not be rolled back");
    if (!keptOld.empty())
        failure.detail = keptOld + ".old is not the file that the action replaced: every file is kept as it is.";
    return failure;
}

std::vector<fs::path> JournalRecovery::leftovers(const OwnFolder& folder) const {
    std::vector<fs::path> out;
    for (const std::string& name : ownFiles(folder.dataDir)) {
        for (const char* suffix : {".new", ".old"}) {
            const fs::path path = beside(folder.dir / name, suffix);
            struct stat st {};
            if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) out.push_back(path);
        }
    }
    return out;
}

bool JournalRecovery::recoveryDue(const OwnFolder& folder) const {
    if (entryThere(journalPath(folder))) return true;
    const std::vector<fs::path> left = leftovers(folder);
    return std::any_of(left.begin(), left.end(), [](const fs::path& path) { return path.extension() == ".new"; });
}

JournalState JournalRecovery::judge(const OwnFolder& folder, const Journal& journal) const {
    // Only the data directory ever held a journal of an older layout.
    if (journal.layout < 3 && !folder.dataDir) return JournalState::Foreign;
    const std::vector<std::string> own = ownFiles(folder.dataDir);
    std::set<std::string> seen;
    for (const JournalEntry& entry : journal.entries) {
        // Never applied, whatever it names.
        if (entry.elsewhere) continue;
        // The program's own names, exactly: a name of another case is
        // another file on most file systems.
        if (std::find(own.begin(), own.end(), entry.name) == own.end() || !withinBounds(entry))
            return JournalState::Foreign;
        if (!seen.insert(entry.name).second) return JournalState::Foreign;
    }
    return journal.committed ? JournalState::Finished : JournalState::Hot;
}

JournalState JournalRecovery::journalState(const OwnFolder& folder) const {
    bool found = false;
    std::string bytes;
    try {
        bytes = readWholeFile(journalPath(folder), found, kLargestJournal);
    } catch (const Failure& failure) {
        if (failure.code == kNotRegularFile || failure.code == kFileTooLarge) return JournalState::NotRegular;
        if (failure.code == kHardLinked) return JournalState::HardLinked;
        throw;
    }
    if (!found || bytes.empty()) return JournalState::None;
    const std::optional<Journal> journal = decodeJournal(bytes);
    return journal ? judge(folder, *journal) : JournalState::Torn;
}

void JournalRecovery::dropJournal(const OwnFolder& folder) {
    disk_.syncDir(folder.dir);
    disk_.remove(journalPath(folder));
    disk_.syncDir(folder.dir);
}

void JournalRecovery::finishCommit(const OwnFolder& folder, const Journal& journal, bool ours) {
    assert(journal.committed);
    bool removedOld = false;
    for (const JournalEntry& entry : journal.entries) {
        if (entry.kind != JournalEntry::Kind::Replaced || !entry.existed || entry.elsewhere) continue;
        const fs::path path = folder.dir / entry.name;
        // A NAME.old is the only copy left while NAME is missing: only the
        // commit that removed NAME knows that it meant to.
        if (!ours && !lookAt(path)) continue;
        removedOld |= disk_.remove(beside(path, ".old"));
    }
    // The NAME.old files go for good before the journal that names them. A
    // journal found on the disk may follow a run whose removals were never
    // flushed.
    if (removedOld || !ours) disk_.syncDir(folder.dir);
    disk_.remove(journalPath(folder));
    // A finished journal that comes back after a power cut is only finished
    // again, and the next commit's flush of its own journal keeps its
    // removal; a drive's folder may be taken away before that.
    if (!folder.dataDir) disk_.syncDir(folder.dir);
}

bool JournalRecovery::isTheOld(const fs::path& old, const JournalEntry& entry) const {
    bool found = false;
    const std::string bytes = readWholeFile(old, found);
    if (!found) return false;
    // An older layout did not record it: its NAME.old is taken as it says.
    return !entry.oldKnown || (bytes.size() == entry.oldLength && crc32(bytes) == entry.oldCrc);
}

void JournalRecovery::rollBack(const OwnFolder& folder, const Journal& journal) {
    // A journal with its commit record is never rolled back.
    assert(!journal.committed);
    // Which replaced files come back from NAME.old: a NAME.old that is not
    // the file replaced, while NAME is not it either, keeps everything.
    std::set<std::string> fromOld;
    for (const JournalEntry& entry : journal.entries) {
        if (entry.kind != JournalEntry::Kind::Replaced || !entry.existed || entry.elsewhere) continue;
        const fs::path path = folder.dir / entry.name;
        if (isTheOld(beside(path, ".old"), entry)) {
            fromOld.insert(entry.name);
        } else if (entry.oldKnown && !isTheOld(path, entry)) {
            keptOld_ = entry.name;
            fail(kUnrecoveredJournal, "neither " + entry.name + " nor its .old is the file the journal replaced");
        }
    }
    for (auto it = journal.entries.rbegin(); it != journal.entries.rend(); ++it) {
        const JournalEntry& entry = *it;
        if (entry.elsewhere) continue;
        const fs::path path = folder.dir / entry.name;
        if (entry.kind == JournalEntry::Kind::Replaced) {
            if (fromOld.count(entry.name) != 0) {
                disk_.rename(beside(path, ".old"), path);
            } else if (!entry.existed) {
                disk_.remove(path);
            }
            disk_.remove(beside(path, ".new"));
        } else if (!entry.existed) {
            disk_.remove(path);
        } else {
            const FileDescriptor fd = disk_.openForWriting(path, false);
            for (const auto& [offset, original] : entry.originals)
                disk_.writeAt(fd.get(), original, static_cast<off_t>(offset), path);
            disk_.truncate(fd.get(), static_cast<off_t>(entry.length), path);
            disk_.sync(fd.get(), path);
        }
    }
    dropJournal(folder);
}

// What a commit stages as NAME.new is of no use without its journal.
void JournalRecovery::removeStaged(const OwnFolder& folder) {
    bool removed = false;
    for (const fs::path& path : leftovers(folder)) {
        if (path.extension() == ".new") removed |= disk_.remove(path);
    }
    if (removed) disk_.syncDir(folder.dir);
}

Recovery JournalRecovery::recover(const OwnFolder& folder) {
    keptOld_.clear();
    // A journal that is not a regular file is refused here, naming it.
    bool found = false;
    const std::string bytes = readWholeFile(journalPath(folder), found, kLargestJournal);
    Recovery result = Recovery::Clean;
    try {
        const std::optional<Journal> journal = found ? decodeJournal(bytes) : std::nullopt;
        const JournalState state = journal ? judge(folder, *journal) : JournalState::Torn;
        if (state == JournalState::Foreign) return Recovery::Foreign;
        if (state == JournalState::Hot) {
            rollBack(folder, *journal);
            result = Recovery::RolledBack;
        } else if (state == JournalState::Finished) {
            finishCommit(folder, *journal, false);
        } else if (found) {
            // Empty, or torn while it was written: nothing was touched yet.
            disk_.remove(journalPath(folder));
            disk_.syncDir(folder.dir);
        }
        removeStaged(folder);
    } catch (const Failure&) {
        return Recovery::Failed;
    }
    return result;
}

}  // namespace platform
