// The invariants of a unit of work, asserted in the test build at every
// step: what the unit holds, and what the step it has finished guarantees
// on the disk (platform/UnitOfWork.h numbers the steps).
#include <sys/stat.h>

#include <optional>

#include "platform/Disk.h"
#include "platform/Invariants.h"
#include "platform/Journal.h"
#include "platform/OwnFiles.h"
#include "platform/UnitOfWork.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The length of an entry on the disk; nullopt when there is none.
std::optional<std::uint64_t> lengthOnDisk(const fs::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size);
}

// The journal of the folder as the disk has it: nullopt when it is not
// there or not whole.
std::optional<Journal> journalOnDisk(const fs::path& dir) {
    bool found = false;
    const std::string bytes = readWholeFile(dir / kJournalName, found);
    if (!found) return std::nullopt;
    return decodeJournal(bytes);
}

// Every byte the unit wrote in place is on the disk.
bool holdsItsPatches(const PendingFile& file) {
    const FileDescriptor fd = openToRead(file.path);
    for (const auto& [offset, bytes] : file.patches) {
        std::string onDisk(bytes.size(), '\0');
        onDisk.resize(readAt(fd.get(), offset, onDisk.data(), onDisk.size(), file.path.string()));
        if (onDisk != bytes) return false;
    }
    return true;
}

// What the disk holds of one file of the unit after `state`.
bool fileStandsAfter(UnitState state, const PendingFile& file) {
    const bool written = state == UnitState::Written || state == UnitState::Committed;
    if (!file.replaced) return !written || file.patches.empty() || holdsItsPatches(file);
    const std::optional<std::uint64_t> name = lengthOnDisk(file.path);
    const std::optional<std::uint64_t> staged = lengthOnDisk(beside(file.path, ".new"));
    const bool old = lengthOnDisk(beside(file.path, ".old")).has_value();
    switch (state) {
    case UnitState::JournalWritten:
        // Nothing renamed before the journal stands.
        return !file.existed || name.has_value();
    case UnitState::Staged:
        // Each NAME.new whole beside its target, each replaced target NAME.old.
        return (!file.present || staged == file.length) && (!file.existed || (old && !name));
    case UnitState::Written:
    case UnitState::Committed:
        // The new file in its place, the old one kept as NAME.old until the tidy-up.
        return !staged && (file.present ? name == file.length : !name) && (!file.existed || old);
    default: return true;
    }
}

}  // namespace

const PendingFile* UnitOfWork::firstWritten() const {
    for (const auto& [path, file] : pending_) {
        if (file.replaced || !file.patches.empty()) return &file;
    }
    return nullptr;
}

bool UnitOfWork::stepStandsOnDisk() const {
    const PendingFile* written = firstWritten();
    if (state_ == UnitState::Open || written == nullptr) return true;
    // From the journal on, a whole one stands in the folder; with its commit
    // record once the unit is committed.
    const std::optional<Journal> journal = journalOnDisk(written->path.parent_path());
    if (!journal || journal->committed != (state_ == UnitState::Committed)) return false;
    for (const auto& [path, file] : pending_) {
        if (!fileStandsAfter(state_, file)) return false;
    }
    return true;
}

bool UnitOfWork::noOldOutlivesItsJournal() const {
    const PendingFile* written = firstWritten();
    if (written == nullptr || lengthOnDisk(written->path.parent_path() / kJournalName)) return true;
    for (const auto& [path, file] : pending_) {
        if (file.replaced && file.existed && lengthOnDisk(beside(path, ".old"))) return false;
    }
    return true;
}

void UnitOfWork::checkInvariants() const {
    if (state_ == UnitState::Closed) {
        assert(pending_.empty() && !tookLock_);
        return;
    }
    // Nobody else may look at the files while a unit has them.
    assert(lock_.held() == LockMode::Exclusive);
    for ([[maybe_unused]] const auto& [path, file] : pending_) {
        assert(file.path == path);
        // A copy, and a file made anew, are whole new files with no patches.
        assert(file.copyOf.empty() || file.replaced);
        assert(!file.replaced || file.patches.empty());
        assert(!file.replaced || !file.copyOf.empty() || file.length == file.content.size());
        // Only a whole new file can take the place of one that existed.
        assert(file.present || !file.existed || file.replaced);
    }
    assert(stepStandsOnDisk());
}

}  // namespace platform
