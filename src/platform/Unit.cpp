// Units of work: the commit through the rollback journal, the rollback, and
// the recovery of a journal that an interrupted run left behind.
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
// A recovery rolls back a journal without a commit record and finishes the
// tidy-up of one with it. It trusts a journal only for the program's own
// files (platform/OwnFiles.h) in the data directory and in a drive folder
// that is where the journal says, within what those files can hold.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <vector>

#include "platform/ErrorCodes.h"
#include "platform/FileSystem.h"
#include "platform/Journal.h"
#include "platform/OwnFiles.h"
#include "platform/SafeOpen.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The most a journal can hold: the bytes before of every record file, with
// room to spare.
constexpr std::uint64_t kLargestJournal = 2 * kLargestFile;
// The most entries: every file of the data directory and of both drives.
constexpr std::size_t kMostEntries = 20;

fs::path besideAs(const fs::path& path, const char* suffix) {
    fs::path out = path;
    out += suffix;
    return out;
}

// The bytes in [offset, offset + length) of a file that reach below `below`.
std::string originalBytes(int fd, std::uint64_t offset, std::size_t length, std::uint64_t below,
                          const fs::path& path) {
    if (offset >= below) return {};
    std::string bytes(static_cast<std::size_t>(std::min<std::uint64_t>(length, below - offset)), '\0');
    bytes.resize(readAt(fd, offset, bytes.data(), bytes.size(), path.string()));
    return bytes;
}

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool withinBounds(const JournalEntry& entry) {
    if (entry.length > kLargestFile) return false;
    return std::all_of(entry.originals.begin(), entry.originals.end(), [](const auto& range) {
        return range.first <= kLargestFile && range.second.size() <= kLargestFile - range.first;
    });
}

}  // namespace

void FileSystem::begin() {
    if (inUnit_) fail(kInternalError, "a unit of work is open already");
    unitTookLock_ = lock_ != LockMode::Exclusive;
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

bool FileSystem::journalLeft() const {
    struct stat st {};
    return ::lstat((dataDir_ / kJournalName).c_str(), &st) == 0;
}

std::vector<fs::path> FileSystem::leftovers() const {
    std::vector<fs::path> out;
    auto look = [&](const fs::path& dir, bool inDataDir) {
        for (const std::string& name : ownFiles(inDataDir)) {
            for (const char* suffix : {".new", ".old"}) {
                const fs::path path = besideAs(dir / name, suffix);
                struct stat st {};
                if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) out.push_back(path);
            }
        }
    };
    look(dataDir_, true);
    for (const char letter : {'A', 'B'}) {
        std::error_code ec;
        const std::optional<fs::path> drive = driveDir(letter);
        if (drive && fs::is_directory(*drive, ec)) look(*drive, false);
    }
    return out;
}

bool FileSystem::recoveryDue() const {
    if (journalLeft()) return true;
    const std::vector<fs::path> left = leftovers();
    return std::any_of(left.begin(), left.end(), [](const fs::path& path) { return path.extension() == ".new"; });
}

std::optional<fs::path> FileSystem::placeDir(const Journal& journal, char place) const {
    if (place == 0) return dataDir_;
    for (const JournalDrive& drive : journal.drives) {
        if (drive.letter == place) return fs::path(drive.folder);
    }
    return std::nullopt;
}

fs::path FileSystem::pathOf(const Journal& journal, const JournalEntry& entry) const {
    return *placeDir(journal, entry.place) / entry.name;
}

JournalState FileSystem::judge(const Journal& journal) const {
    std::set<char> letters;
    for (const JournalDrive& drive : journal.drives) {
        if ((drive.letter != 'A' && drive.letter != 'B') || !letters.insert(drive.letter).second ||
            !fs::path(drive.folder).is_absolute())
            return JournalState::Foreign;
    }
    if (journal.entries.size() > kMostEntries) return JournalState::Foreign;
    std::set<std::pair<char, std::string>> seen;
    for (const JournalEntry& entry : journal.entries) {
        if (entry.place != 0 && !letters.count(entry.place)) return JournalState::Foreign;
        if (!ownFile(entry.name, entry.place == 0) || !withinBounds(entry)) return JournalState::Foreign;
        if (!seen.emplace(entry.place, upper(entry.name)).second) return JournalState::Foreign;
    }
    // A drive folder is trusted only while the drive is set to it, and there.
    for (const JournalDrive& drive : journal.drives) {
        const std::optional<fs::path> now = driveDir(drive.letter);
        std::error_code ec;
        if (!now || now->lexically_normal() != fs::path(drive.folder).lexically_normal() ||
            !fs::is_directory(*now, ec))
            return JournalState::DriveAway;
    }
    return journal.committed ? JournalState::Finished : JournalState::Hot;
}

JournalState FileSystem::journalState() const {
    bool found = false;
    std::string bytes;
    try {
        bytes = readWholeFile(dataDir_ / kJournalName, found, kLargestJournal);
    } catch (const Failure& failure) {
        if (failure.code == kNotRegularFile || failure.code == kFileTooLarge) return JournalState::NotRegular;
        throw;
    }
    if (!found || bytes.empty()) return JournalState::None;
    const std::optional<Journal> journal = decodeJournal(bytes);
    return journal ? judge(*journal) : JournalState::Torn;
}

Journal FileSystem::journalOf(const std::vector<PendingFile*>& files) {
    Journal journal;
    for (PendingFile* file : files) {
        const fs::path dir = file->path.parent_path();
        JournalEntry entry;
        entry.existed = file->existed;
        entry.present = file->present;
        entry.name = file->path.filename().string();
        if (dir != dataDir_) {
            entry.place = dosNameOf(file->path).front();
            const bool listed = std::any_of(journal.drives.begin(), journal.drives.end(),
                                            [&](const JournalDrive& d) { return d.letter == entry.place; });
            if (!listed) journal.drives.push_back({entry.place, driveDir(entry.place)->string()});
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
    std::set<fs::path> dirs{dataDir_};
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
    std::string concerns = dosNameOf(files.front()->path);
    const fs::path journalPath = dataDir_ / kJournalName;

    Journal journal;
    std::string journalBytes;
    try {
        // Someone who removed the lock file while we held it has let
        // another clerk lock a new one: write nothing unless ours is it.
        if (!relockIfReplaced()) fail(kDataInUse, "the data files are in use");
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

    int journalFd = -1;
    try {
        for (PendingFile* file : files) {
            if (!file->replaced || !file->present) continue;
            concerns = dosNameOf(file->path);
            const fs::path staged = besideAs(file->path, ".new");
            disk_.remove(staged);
            if (file->copyOf.empty()) {
                disk_.writeFile(staged, file->content, file->path);
            } else {
                disk_.copyFile(file->copyOf, staged, file->path);
            }
        }
        for (PendingFile* file : files) {
            if (!file->replaced || !file->existed) continue;
            concerns = dosNameOf(file->path);
            disk_.rename(file->path, besideAs(file->path, ".old"));
        }
        // Every NAME.old is there before any NAME.new takes its place.
        syncDirs(journal);
        for (PendingFile* file : files) {
            if (!file->replaced || !file->present) continue;
            concerns = dosNameOf(file->path);
            disk_.rename(besideAs(file->path, ".new"), file->path);
        }
        for (PendingFile* file : files) {
            if (file->replaced) continue;
            concerns = dosNameOf(file->path);
            const int fd = disk_.openForWriting(file->path, false);
            try {
                for (const auto& [offset, bytes] : file->patches)
                    disk_.writeAt(fd, bytes, static_cast<off_t>(offset), file->path);
                disk_.sync(fd, file->path);
            } catch (...) {
                ::close(fd);
                throw;
            }
            ::close(fd);
        }
        syncDirs(journal);
        // The commit: a journal with its commit record is never rolled back.
        concerns = dosNameOf(files.front()->path);
        journalFd = disk_.openForWriting(journalPath, false);
        disk_.writeAt(journalFd, commitRecord(journalBytes), static_cast<off_t>(commitOffset(journalBytes)),
                      journalPath);
        disk_.sync(journalFd, journalPath);
        ::close(journalFd);
        journalFd = -1;
    } catch (Failure& failure) {
        if (journalFd >= 0) ::close(journalFd);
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

void FileSystem::finishCommit(const Journal& journal) {
    for (const JournalEntry& entry : journal.entries) {
        if (entry.kind != JournalEntry::Kind::Replaced || !entry.existed) continue;
        const fs::path path = pathOf(journal, entry);
        // A NAME.old is the only copy left while NAME is missing.
        if (entry.present && !lookAt(path)) continue;
        disk_.remove(besideAs(path, ".old"));
    }
    syncDirs(journal);
    disk_.remove(dataDir_ / kJournalName);
    disk_.syncDir(dataDir_);
}

void FileSystem::rollBack(const Journal& journal) {
    for (auto it = journal.entries.rbegin(); it != journal.entries.rend(); ++it) {
        const JournalEntry& entry = *it;
        const fs::path path = pathOf(journal, entry);
        if (entry.kind == JournalEntry::Kind::Replaced) {
            const fs::path old = besideAs(path, ".old");
            if (entry.existed && lookAt(old)) {
                disk_.rename(old, path);
            } else if (!entry.existed) {
                disk_.remove(path);
            }
            disk_.remove(besideAs(path, ".new"));
        } else if (!entry.existed) {
            disk_.remove(path);
        } else {
            const int fd = disk_.openForWriting(path, false);
            try {
                for (const auto& [offset, original] : entry.originals)
                    disk_.writeAt(fd, original, static_cast<off_t>(offset), path);
                disk_.truncate(fd, static_cast<off_t>(entry.length), path);
                disk_.sync(fd, path);
            } catch (...) {
                ::close(fd);
                throw;
            }
            ::close(fd);
        }
    }
    syncDirs(journal);
    disk_.remove(dataDir_ / kJournalName);
    disk_.syncDir(dataDir_);
}

// What a commit stages as NAME.new is of no use without its journal.
void FileSystem::removeStaged() {
    bool removed = false;
    std::set<fs::path> dirs;
    for (const fs::path& path : leftovers()) {
        if (path.extension() != ".new") continue;
        removed |= disk_.remove(path);
        dirs.insert(path.parent_path());
    }
    if (removed) {
        for (const fs::path& dir : dirs) disk_.syncDir(dir);
    }
}

Recovery FileSystem::recover() {
    if (lock_ != LockMode::Exclusive) fail(kInternalError, "recovery without the exclusive lock");
    const fs::path journalPath = dataDir_ / kJournalName;
    // A journal that is not a regular file is refused here, naming it.
    bool found = false;
    const std::string bytes = readWholeFile(journalPath, found, kLargestJournal);
    Recovery result = Recovery::Clean;
    try {
        const std::optional<Journal> journal = found ? decodeJournal(bytes) : std::nullopt;
        const JournalState state = journal ? judge(*journal) : JournalState::Torn;
        if (state == JournalState::Foreign) {
            forgetDescriptors();
            return Recovery::Foreign;
        }
        // Kept, with everything it protects, until the drive is back.
        if (state == JournalState::DriveAway) {
            forgetDescriptors();
            return Recovery::Failed;
        }
        if (state == JournalState::Hot) {
            rollBack(*journal);
            result = Recovery::RolledBack;
        } else if (state == JournalState::Finished) {
            finishCommit(*journal);
        } else if (found) {
            // Empty, or torn while it was written: nothing was touched yet.
            disk_.remove(journalPath);
            disk_.syncDir(dataDir_);
        }
        removeStaged();
    } catch (const Failure&) {
        forgetDescriptors();
        return Recovery::Failed;
    }
    forgetDescriptors();
    return result;
}

}  // namespace platform
