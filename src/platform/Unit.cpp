// Units of work: the commit through the rollback journal, the rollback, and
// the recovery of a journal that an interrupted run left behind.
//
// A commit, in this order, so that a stop at any step leaves either the old
// files or, once the journal is empty, the new ones:
//   1. the journal: what each file was (its length and the bytes about to be
//      written over, or that it will be replaced), written and flushed;
//   2. every replaced file written whole beside its target as NAME.new and
//      flushed;
//   3. each target renamed to NAME.old, each NAME.new renamed over it;
//   4. the bytes written in place, each file flushed, then the directories;
//   5. the journal emptied: the commit (a journal of no bytes is not hot);
//   6. the journal flushed and removed, the NAME.old files removed.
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

namespace platform {

namespace fs = std::filesystem;

namespace {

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

// Leftovers of staged and replaced files: NAME.new and NAME.old beside a
// DOS 8.3 name. Only a commit makes them.
bool leftover(const std::string& name) {
    if (name.size() < 5) return false;
    const std::string suffix = name.substr(name.size() - 4);
    if (suffix != ".new" && suffix != ".old") return false;
    const std::string stem = name.substr(0, name.size() - 4);
    const std::size_t dot = stem.find('.');
    return dot != std::string::npos && dot >= 1 && dot <= 8 && stem.size() - dot - 1 <= 3 &&
           stem.find('.', dot + 1) == std::string::npos;
}

}  // namespace

void FileSystem::begin() {
    if (inUnit_) fail(kInternalError, "a unit of work is open already");
    unitTookLock_ = lock_ != LockMode::Exclusive;
    if (unitTookLock_ && !tryLock(LockMode::Exclusive)) fail(kDataInUse, "the data files are in use");
    // Another run may have changed the files since they were last looked at.
    forgetDescriptors();
    if (recover() == Recovery::Failed) {
        if (unitTookLock_) tryLock(LockMode::None);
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
    return ::stat((dataDir_ / kJournalName).c_str(), &st) == 0;
}

std::vector<fs::path> FileSystem::leftovers() const {
    std::vector<fs::path> dirs{dataDir_};
    for (const auto& drive : {driveA_, driveB_}) {
        std::error_code ec;
        if (drive && fs::is_directory(*drive, ec)) dirs.push_back(*drive);
    }
    std::vector<fs::path> out;
    for (const fs::path& dir : dirs) {
        std::error_code ec;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            if (leftover(it->path().filename().string())) out.push_back(it->path());
        }
    }
    return out;
}

bool FileSystem::recoveryDue() const { return journalLeft() || !leftovers().empty(); }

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
    const fs::path journal = dataDir_ / kJournalName;
    std::set<fs::path> dirs{dataDir_};

    std::vector<JournalEntry> entries;
    try {
        for (PendingFile* file : files) {
            concerns = dosNameOf(file->path);
            dirs.insert(file->path.parent_path());
            JournalEntry entry;
            entry.existed = file->existed;
            entry.inDataDir = file->path.parent_path() == dataDir_;
            entry.name = entry.inDataDir ? file->path.filename().string() : file->path.string();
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
            entries.push_back(std::move(entry));
        }
        concerns = dosNameOf(files.front()->path);
        disk_.writeFile(journal, encodeJournal(entries));
        disk_.syncDir(dataDir_);
    } catch (Failure& failure) {
        try {
            disk_.remove(journal);
        } catch (const Failure&) {
            // Torn or not, a journal written before any data file was touched
            // is dropped at the next start.
        }
        forgetDescriptors();
        failure.dosName = concerns;
        throw;
    }

    int journalFd = -1;
    try {
        for (PendingFile* file : files) {
            if (!file->replaced || !file->present) continue;
            concerns = dosNameOf(file->path);
            if (file->copyOf.empty()) {
                disk_.writeFile(besideAs(file->path, ".new"), file->content);
            } else {
                disk_.copyFile(file->copyOf, besideAs(file->path, ".new"));
            }
        }
        for (PendingFile* file : files) {
            if (!file->replaced) continue;
            concerns = dosNameOf(file->path);
            if (file->existed) disk_.rename(file->path, besideAs(file->path, ".old"));
            if (file->present) disk_.rename(besideAs(file->path, ".new"), file->path);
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
        // The names renamed and made.
        for (const fs::path& dir : dirs) disk_.syncDir(dir);
        // The commit: a journal of no bytes is never rolled back.
        concerns = dosNameOf(files.front()->path);
        journalFd = disk_.openForWriting(journal, false);
        disk_.truncate(journalFd, 0, journal);
    } catch (Failure& failure) {
        if (journalFd >= 0) ::close(journalFd);
        try {
            rollBackJournal();
        } catch (const Failure&) {
            // The journal stays hot; the next start, or the next unit, rolls it back.
        }
        forgetDescriptors();
        failure.dosName = concerns;
        throw;
    }
    // Committed: what follows only tidies up, and a failure there changes
    // nothing of it (the next start removes what is left).
    try {
        disk_.sync(journalFd, journal);
    } catch (const Failure&) {
    }
    ::close(journalFd);
    try {
        disk_.remove(journal);
    } catch (const Failure&) {
    }
    for (PendingFile* file : files) {
        if (!file->replaced || !file->existed) continue;
        try {
            disk_.remove(besideAs(file->path, ".old"));
        } catch (const Failure&) {
        }
    }
    rollback();
    if (onCommit) onCommit();
}

void FileSystem::rollBackJournal() {
    const fs::path journal = dataDir_ / kJournalName;
    bool found = false;
    const std::string bytes = readWholeFile(journal, found);
    if (!found) return;
    const std::optional<std::vector<JournalEntry>> entries = decodeJournal(bytes);
    // A torn journal was being written when the run stopped: no data file
    // had been touched yet.
    if (entries) {
        std::set<fs::path> dirs{dataDir_};
        for (auto it = entries->rbegin(); it != entries->rend(); ++it) {
            const JournalEntry& entry = *it;
            const fs::path path = entry.inDataDir ? dataDir_ / entry.name : fs::path(entry.name);
            dirs.insert(path.parent_path());
            if (entry.kind == JournalEntry::Kind::Replaced) {
                const fs::path old = besideAs(path, ".old");
                std::error_code ec;
                if (fs::exists(old, ec)) {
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
        for (const fs::path& dir : dirs) disk_.syncDir(dir);
    }
    disk_.remove(journal);
    disk_.syncDir(dataDir_);
}

Recovery FileSystem::recover() {
    if (lock_ != LockMode::Exclusive) fail(kInternalError, "recovery without the exclusive lock");
    const bool hot = journalLeft();
    try {
        if (hot) rollBackJournal();
        // What a commit stopped after its journal went leaves beside the
        // files, here and on a drive it copied to.
        for (const fs::path& path : leftovers()) disk_.remove(path);
    } catch (const Failure&) {
        forgetDescriptors();
        return Recovery::Failed;
    }
    forgetDescriptors();
    return hot ? Recovery::RolledBack : Recovery::Clean;
}

}  // namespace platform
