/*
 * Settles what a stopped run left behind. recover() reads and decodes the journal and lets judge()
 * sort it: a hot one goes to rollBack(), a finished one to finishCommit(), a torn one is removed,
 * and staged .new files are swept last. pathOf() relies on the checks in judge(), so a journal
 * must pass those before its entries are acted on. A journal that is carried out is removed only
 * after its work is flushed, so a run stopped halfway can start over from it.
 */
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
    if (entry.length > kLargestFile) return false;
    return std::all_of(entry.originals.begin(), entry.originals.end(), [](const auto& range) {
        // The offset is checked first so that the subtraction cannot wrap. A sum of offset and
        // size could: offset 2^64 - 1 plus 2 bytes gives 1, which would pass.
        return range.first <= kLargestFile && range.second.size() <= kLargestFile - range.first;
    });
}

}  // namespace

bool JournalRecovery::journalLeft() const {
    struct stat st {};
    // lstat does not follow links, so even a dangling link under the journal's name counts as a
    // journal left.
    return ::lstat(journalPath().c_str(), &st) == 0;
}

std::vector<fs::path> JournalRecovery::leftovers() const {
    std::vector<fs::path> out;
    auto look = [&](const fs::path& dir, bool inDataDir) {
        for (const std::string& name : ownFiles(inDataDir)) {
            for (const char* suffix : {".new", ".old"}) {
                const fs::path path = beside(dir / name, suffix);
                struct stat st {};
                if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) out.push_back(path);
            }
        }
    };
    look(names_.dataDir(), true);
    for (const char letter : {'A', 'B'}) {
        std::error_code ec;
        const std::optional<fs::path> drive = names_.driveDir(letter);
        // With the error code passed in, a drive folder that cannot be examined is skipped instead
        // of throwing.
        if (drive && fs::is_directory(*drive, ec)) look(*drive, false);
    }
    return out;
}

bool JournalRecovery::recoveryDue() const {
    if (journalLeft()) return true;
    const std::vector<fs::path> left = leftovers();
    // A .old alone does not make recovery due, and removeStaged() leaves it alone too.
    return std::any_of(left.begin(), left.end(), [](const fs::path& path) { return path.extension() == ".new"; });
}

std::optional<fs::path> JournalRecovery::placeDir(const Journal& journal, char place) const {
    if (place == 0) return names_.dataDir();
    for (const JournalDrive& drive : journal.drives) {
        if (drive.letter == place) return fs::path(drive.folder);
    }
    return std::nullopt;
}

fs::path JournalRecovery::pathOf(const Journal& journal, const JournalEntry& entry) const {
    // Dereferenced unchecked: judge() has refused entries whose place is neither 0 nor a listed
    // drive letter.
    return *placeDir(journal, entry.place) / entry.name;
}

// The journal's own contents are checked before the drives are looked at, so one that names both a
// foreign file and an absent drive is Foreign, not DriveAway.
JournalState JournalRecovery::judge(const Journal& journal) const {
    std::set<char> letters;
    for (const JournalDrive& drive : journal.drives) {
        if ((drive.letter != 'A' && drive.letter != 'B') || !letters.insert(drive.letter).second ||
            !fs::path(drive.folder).is_absolute())
            return JournalState::Foreign;
    }
    // The most entries: every file of the data directory and of both drives.
    if (journal.entries.size() > ownFiles(true).size() + 2 * ownFiles(false).size()) return JournalState::Foreign;
    std::set<std::pair<char, std::string>> seen;
    for (const JournalEntry& entry : journal.entries) {
        if (entry.place != 0 && !letters.count(entry.place)) return JournalState::Foreign;
        if (!ownFile(entry.name, entry.place == 0) || !withinBounds(entry)) return JournalState::Foreign;
        // A name may occur once per place: the data directory and drive A may both have it, but a
        // second entry for it on A is refused, as both would restore the same file.
        if (!seen.emplace(entry.place, upperName(entry.name)).second) return JournalState::Foreign;
    }
    // A drive folder is trusted only while the drive is set to it, and there.
    for (const JournalDrive& drive : journal.drives) {
        const std::optional<fs::path> now = names_.driveDir(drive.letter);
        std::error_code ec;
        if (!now || now->lexically_normal() != fs::path(drive.folder).lexically_normal() || !fs::is_directory(*now, ec))
            return JournalState::DriveAway;
    }
    return journal.committed ? JournalState::Finished : JournalState::Hot;
}

JournalState JournalRecovery::journalState() const {
    bool found = false;
    std::string bytes;
    try {
        bytes = readWholeFile(journalPath(), found, kLargestJournal);
    } catch (const Failure& failure) {
        if (failure.code == kNotRegularFile || failure.code == kFileTooLarge) return JournalState::NotRegular;
        throw;
    }
    // An empty journal counts as none here, though recover() still removes it.
    if (!found || bytes.empty()) return JournalState::None;
    const std::optional<Journal> journal = decodeJournal(bytes);
    return journal ? judge(*journal) : JournalState::Torn;
}

void JournalRecovery::syncDirs(const Journal& journal) {
    std::set<fs::path> dirs{names_.dataDir()};
    for (const JournalDrive& drive : journal.drives) dirs.insert(drive.folder);
    for (const fs::path& dir : dirs) disk_.syncDir(dir);
}

void JournalRecovery::dropJournal(const Journal& journal) {
    // Restored names must be on disk before the journal goes; otherwise a power cut could keep its
    // removal and lose the renames, with nothing left to repeat them from.
    syncDirs(journal);
    disk_.remove(journalPath());
    disk_.syncDir(names_.dataDir());
}

void JournalRecovery::finishCommit(const Journal& journal) {
    assert(journal.committed);
    for (const JournalEntry& entry : journal.entries) {
        if (entry.kind != JournalEntry::Kind::Replaced || !entry.existed) continue;
        const fs::path path = pathOf(journal, entry);
        // A NAME.old is the only copy left while NAME is missing.
        if (entry.present && !lookAt(path)) continue;
        // Reached with NAME missing only when the unit deleted it (present is false), so its old
        // copy goes as well.
        disk_.remove(beside(path, ".old"));
    }
    dropJournal(journal);
}

void JournalRecovery::rollBack(const Journal& journal) {
    // A journal with its commit record is never rolled back.
    assert(!journal.committed);
    // Undone last to first, the reverse of the order in the journal.
    for (auto it = journal.entries.rbegin(); it != journal.entries.rend(); ++it) {
        const JournalEntry& entry = *it;
        const fs::path path = pathOf(journal, entry);
        if (entry.kind == JournalEntry::Kind::Replaced) {
            const fs::path old = beside(path, ".old");
            // Without a .old the file was not yet moved aside, or an earlier rollback already
            // moved it back; either way it stays as it is.
            if (entry.existed && lookAt(old)) {
                disk_.rename(old, path);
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
            // Cuts off what the unit appended. With 100 bytes before, 150 now and a range of 10
            // bytes at 90, the write restores 90 to 99 and this drops 100 to 149.
            disk_.truncate(fd.get(), static_cast<off_t>(entry.length), path);
            // The journal holds the old bytes, so they must be flushed here before dropJournal()
            // removes it.
            disk_.sync(fd.get(), path);
        }
    }
    dropJournal(journal);
}

// What a commit stages as NAME.new is of no use without its journal.
void JournalRecovery::removeStaged() {
    bool removed = false;
    std::set<fs::path> dirs;
    for (const fs::path& path : leftovers()) {
        if (path.extension() != ".new") continue;
        // The |= does not short-circuit, so the removal still runs for later files once one has
        // succeeded.
        removed |= disk_.remove(path);
        dirs.insert(path.parent_path());
    }
    if (removed) {
        for (const fs::path& dir : dirs) disk_.syncDir(dir);
    }
}

Recovery JournalRecovery::recover() {
    // A journal that is not a regular file is refused here, naming it.
    bool found = false;
    // Read outside the try block, so a failure here reaches the caller instead of becoming
    // Recovery::Failed.
    const std::string bytes = readWholeFile(journalPath(), found, kLargestJournal);
    Recovery result = Recovery::Clean;
    try {
        const std::optional<Journal> journal = found ? decodeJournal(bytes) : std::nullopt;
        // A missing journal also ends up as Torn; found tells the two apart below, and staged
        // files are swept in both cases.
        const JournalState state = journal ? judge(*journal) : JournalState::Torn;
        if (state == JournalState::Foreign) return Recovery::Foreign;
        // Kept, with everything it protects, until the drive is back.
        if (state == JournalState::DriveAway) return Recovery::Failed;
        if (state == JournalState::Hot) {
            rollBack(*journal);
            result = Recovery::RolledBack;
        } else if (state == JournalState::Finished) {
            finishCommit(*journal);
        } else if (found) {
            // Empty, or torn while it was written: nothing was touched yet.
            disk_.remove(journalPath());
            disk_.syncDir(names_.dataDir());
        }
        // Comes after the journal is settled; the early returns for Foreign and DriveAway skip it,
        // so staged files stay with a journal that is kept.
        removeStaged();
    } catch (const Failure&) {
        // Covers the sweep too: a rollback that succeeded is still reported as Failed if removing
        // a staged file then throws.
        return Recovery::Failed;
    }
    return result;
}

}  // namespace platform
