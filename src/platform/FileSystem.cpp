// Opening files by their DOS names.
#include "platform/FileSystem.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/ChangedBlocks.h"
#include "platform/ErrorCodes.h"
#include "platform/FlushWarning.h"
#include "platform/SafeOpen.h"

namespace platform {

namespace fs = std::filesystem;

// The lock is given a function instead of a path, so the data directory is looked up when that
// function is called and a missing one is reported there.
FileSystem::FileSystem(fs::path dataDir, Faults& faults)
    : names_(std::move(dataDir)),
      faults_(faults),
      disk_(faults),
      lock_(LockFile::forChanges([this] { return names_.dataDir(); })),
      recovery_(disk_),
      unit_(names_, disk_, lock_, recovery_, onCommit) {
    // Runs inside the first lookup of a name on the drive, before resolve hands out a path. If
    // recovery throws, DosNames drops the folder, and the next lookup opens and recovers it again.
    names_.onDriveOpened = [this](const fs::path& dir) { unit_.recoverDrive(dir); };
}

void FileSystem::setDrive(char letter, std::optional<fs::path> dir) { names_.setDrive(letter, std::move(dir)); }

// Without a data directory there is no journal to roll back, so code 76 answers false. Other
// failures reach the caller.
bool FileSystem::recoveryDue() const {
    try {
        return recovery_.recoveryDue(dataFolder());
    } catch (const Failure& failure) {
        if (failure.code == kPathNotFound) return false;
        throw;
    }
}

// Warns once per folder. Folders are remembered by device and inode, so two names for one folder
// give one warning; a folder that does flush is not remembered and is tested again on the next
// call.
std::optional<std::string> FileSystem::flushWarning(const std::string& dosName, const std::string& which) {
    fs::path dir;
    try {
        dir = resolve(dosName).parent_path();
    } catch (const Failure&) {
        // Told where the folder is used.
        return std::nullopt;
    }
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0 || toldNoFlush_.count({st.st_dev, st.st_ino}) != 0) return std::nullopt;
    if (!faults_.foldersRefuseFlush && folderFlushes(dir)) return std::nullopt;
    toldNoFlush_.insert({st.st_dev, st.st_ino});
    return platform::flushWarning(which);
}

bool FileSystem::mayMakeIn(const fs::path& dir) const {
    return !lock_.writeRefused() && ::access(dir.c_str(), W_OK) == 0;
}

// The unit's view comes before the disk's: a file deleted in the unit but still on disk does not
// exist here, and one made in it does.
bool FileSystem::exists(const std::string& dosName) const {
    const fs::path path = resolve(dosName);
    if (const PendingFile* pending = unit_.pending(path)) return pending->present;
    return lookAt(path).has_value();
}

// The deletion is recorded in the unit as a file that is not present, which exists, checkReadable
// and contentOf look at before the disk. Deleting a missing file fails with code 53.
void FileSystem::remove(const std::string& dosName) {
    faults_.check(dosName, Operation::Remove);
    const fs::path path = resolve(dosName);
    inOwnUnit([&] {
        PendingFile& file = touch(path);
        if (!file.present) fail(kFileNotFound, "deleting " + dosName + ": no such file");
        file.replace({});
        file.present = false;
    });
}

std::unique_ptr<RecordFile> FileSystem::openRecords(const std::string& dosName, int recordLength, bool forWriting) {
    faults_.check(dosName, Operation::Open);
    const fs::path path = resolve(dosName);
    const View seen = view(path);
    // Kept to tell, at the end, whether making the file moved the generation on. If it did not,
    // the view already taken still holds and is passed on without a second look.
    const std::uint64_t seenIn = generation();
    if (seen.fd < 0 && !(seen.pending && seen.pending->present) && mayMakeIn(path.parent_path())) {
        // A missing record file is made on opening: within a unit at its
        // commit, else at once. Where it cannot be made it reads as empty.
        if (inUnit()) {
            touch(path).present = true;
        } else {
            disk_.openForWriting(path, false);
            unit_.forget();
        }
    } else if (forWriting && seen.fd >= 0) {
        // Asked only of a file that is on disk: one that so far exists only in the unit has no
        // permissions to test.
        requireWritable(path, dosName);
    }
    // A file made just now is looked at anew.
    return std::make_unique<RecordFile>(*this, path, dosName, recordLength, generation() == seenIn ? seen : view(path));
}

// False means the file must be opened afresh. Both such returns come before the fault check, so a
// caller that then goes to openRecords has the opening counted once, not twice.
bool FileSystem::reopen(RecordFile& file, bool forWriting) {
    if (file.seen_ != generation()) return false;
    const View& seen = file.view_;
    if (seen.fd < 0 && !(seen.pending && seen.pending->present)) return false;
    faults_.check(file.name_, Operation::Open);
    if (forWriting && seen.fd >= 0) requireWritable(file.path_, file.name_);
    return true;
}

// Tests each path at most once per generation while it succeeds. The generation is noted only
// after access agrees, so a refused file is tested again at the next opening.
void FileSystem::requireWritable(const fs::path& path, const std::string& dosName) {
    std::uint64_t& seen = writableSeen_[path.native()];
    if (seen == generation()) return;
    if (::access(path.c_str(), W_OK) != 0) {
        if (errno == EACCES || errno == EPERM)
            failOn(kPermissionDenied, "opening " + dosName + " for writing", path.filename().string());
        failWithErrno(errno, "opening " + dosName + " for writing");
    }
    seen = generation();
}

// A file the unit replaced or deleted gets no stamp, since the one on disk is no longer what the
// program would read.
std::optional<FileStamp> FileSystem::stamp(const std::string& dosName) {
    const View seen = view(resolve(dosName));
    if (seen.pending && (seen.pending->replaced || !seen.pending->present)) return std::nullopt;
    struct stat st {};
    if (seen.fd < 0 || ::fstat(seen.fd, &st) != 0) return std::nullopt;
    return stampOf(st);
}

// Bytes read ahead under an earlier generation may be out of date, so they are thrown away before
// the buffer is handed out.
ReadAhead& FileSystem::readAhead(const fs::path& path) {
    Kept& kept = readAheads_[path.native()];
    if (kept.generation != generation()) {
        kept.ahead = ReadAhead();
        kept.generation = generation();
    }
    return kept.ahead;
}

std::unique_ptr<TextInput> FileSystem::openInput(const std::string& dosName) {
    faults_.check(dosName, Operation::Open);
    return std::make_unique<TextInput>(contentOf(dosName), dosName, faults_);
}

std::unique_ptr<TextOutput> FileSystem::openOutput(const std::string& dosName) {
    faults_.check(dosName, Operation::Open);
    const fs::path path = resolve(dosName);
    std::error_code ec;
    // Only an existing file is tested; a missing one passes and is made by the unit below.
    if (fs::exists(path, ec) && ::access(path.c_str(), W_OK) != 0) failWithErrno(errno, "opening " + dosName);
    inOwnUnit([&] { touch(path).replace({}); });
    return std::make_unique<TextOutput>(*this, path, dosName);
}

void FileSystem::checkReadable(const std::string& dosName) {
    faults_.check(dosName, Operation::Read);
    const fs::path path = resolve(dosName);
    const View seen = view(path);
    // When the unit has the file, its word is final; the descriptor counts only for a file the
    // unit has not touched.
    if (seen.pending ? !seen.pending->present : seen.fd < 0)
        fail(kFileNotFound, "reading " + dosName + ": no such file");
}

// The source is viewed before the target is touched. The fault check counts one write, against the
// target's name alone.
void FileSystem::copyFile(const std::string& from, const std::string& to, CopyWay way) {
    const fs::path source = resolve(from);
    const View seen = view(source);
    faults_.check(to, Operation::Write);
    const fs::path target = resolve(to);
    inOwnUnit([&] {
        // A false result has changed nothing, so the whole copy below can still follow in the same
        // unit.
        if (way == CopyWay::InPlace && copyInPlace(source, target)) return;
        if (seen.pending) {
            // Changed in this unit: its bytes as the unit has them.
            if (!seen.pending->present) fail(kFileNotFound, "copying " + from + ": no such file");
            touch(target).replace(seen.pending->whole(seen.fd));
        } else {
            // An unchanged source is handed over as a path and a length, so its bytes need not be
            // held in a string here.
            touch(target).copy(source, sizeOf(source, from));
        }
    });
}

namespace {

// The length of a file as the unit has it; nullopt when it is not there.
std::optional<std::uint64_t> lengthOf(const FileView& file, const fs::path& path) {
    // The pending length comes first, because writes in the unit may have made the file longer
    // than it is on disk.
    if (file.pending) return file.pending->present ? std::optional(file.pending->length) : std::nullopt;
    if (file.fd < 0) return std::nullopt;
    const std::optional<struct stat> st = lookAt(path);
    return st ? std::optional(static_cast<std::uint64_t>(st->st_size)) : std::nullopt;
}

// Reads a file as the unit has it.
ReadRange readerOf(const FileView& file, const fs::path& path) {
    return [file, name = path.string()](std::uint64_t offset, std::string& bytes) {
        if (file.pending) return file.pending->read(file.fd, offset, bytes);
        return readAt(file.fd, offset, bytes.data(), bytes.size(), name) == bytes.size();
    };
}

}  // namespace

// Writes only the blocks that differ, and returns false when the target has to be written whole
// instead.
bool FileSystem::copyInPlace(const fs::path& source, const fs::path& target) {
    const View from = view(source);
    const View to = view(target);
    // A copy new in this unit is written whole anyway.
    if (to.pending && to.pending->replaced) return false;
    const std::optional<std::uint64_t> length = lengthOf(from, source);
    // Patches only overwrite bytes, so the lengths must match. A missing source also ends here,
    // and copyFile then reports it. For 10000 bytes, the limit passed below is 5000 bytes of
    // changes.
    if (!length || lengthOf(to, target) != length) return false;
    // A copy someone made read-only can still be replaced whole.
    if (::access(target.c_str(), W_OK) != 0) return false;
    // Past half of the file, writing it whole costs less than the journal of its blocks.
    const std::optional<Patches> changed =
        changedBlocks(readerOf(from, source), readerOf(to, target), *length, *length / 2);
    if (!changed) return false;
    // Identical files count as copied without touching the target, so it does not join the unit.
    if (changed->empty()) return true;
    PendingFile& copy = touch(target);
    for (const auto& [offset, bytes] : *changed) copy.write(offset, bytes);
    return true;
}

std::uint64_t FileSystem::sizeOf(const fs::path& path, const std::string& dosName) const {
    const std::optional<struct stat> st = lookAt(path);
    if (!st) fail(kFileNotFound, "reading " + dosName + ": no such file");
    return static_cast<std::uint64_t>(st->st_size);
}

std::string FileSystem::contentOf(const std::string& dosName) {
    const fs::path path = resolve(dosName);
    // A file changed only in part still has its other bytes on disk, so whole gets the descriptor
    // as well.
    if (const PendingFile* pending = unit_.pending(path)) {
        const View seen = view(path);
        if (!pending->present) fail(kFileNotFound, "reading " + dosName + ": no such file");
        return pending->whole(seen.fd);
    }
    // Unchanged by the unit: the file as the disk has it.
    bool found = false;
    // The flag tells a missing file from an empty one, as both give an empty string.
    std::string bytes = readWholeFile(path, found);
    if (!found) fail(kFileNotFound, "reading " + dosName + ": no such file");
    return bytes;
}

}  // namespace platform
