/*
 * Holds the life of a unit outside its commit steps: begin() takes the lock, recovers any old
 * journal and opens the unit; touch() collects changes in pending_ while view() pairs them with
 * descriptors of the disk files; rollback() closes the unit. Descriptors and names read from the
 * disk are cached only until forget(), which runs wherever another run, a recovery or a unit's end
 * may have made them stale. It also raises generation_, which tells holders of a FileView to ask
 * again.
 */
#include "platform/UnitOfWork.h"

#include <utility>

#include "platform/ErrorCodes.h"
#include "platform/Invariants.h"
#include "platform/SafeOpen.h"
#include "platform/Services.h"

namespace platform {

namespace fs = std::filesystem;

UnitOfWork::UnitOfWork(DosNames& names, Disk& disk, LockFile& lock, JournalRecovery& recovery,
                       const std::function<void()>& onCommit)
    : names_(names), disk_(disk), lock_(lock), recovery_(recovery), onCommit_(onCommit) {}

bool UnitOfWork::setLock(LockMode mode) {
    // Keeping the same mode returns before forget(), so cached descriptors and the generation
    // survive a repeated request.
    if (mode == lock_.held()) return true;
    if (!lock_.set(mode)) return false;
    // What another run changed while the lock was not held must be read anew.
    forget();
    // The drive folders of an action are held while it holds the lock.
    if (mode == LockMode::None) names_.releaseDrives();
    return true;
}

void UnitOfWork::begin() {
    if (state_ != UnitState::Closed) fail(kInternalError, "a unit of work is open already");
    const bool took = lock_.held() != LockMode::Exclusive;
    if (took && !setLock(LockMode::Exclusive)) fail(kDataInUse, "the data files are in use");
    // Another run may have changed the files since they were last looked at.
    forget();
    // Until recovery succeeds the unit stays Closed and `took` is only local, so each failing path
    // must give the lock back itself; rollback() would not know of it.
    Recovery recovery = Recovery::Failed;
    try {
        recovery = recover();
    } catch (...) {
        if (took) setLock(LockMode::None);
        throw;
    }
    if (recovery == Recovery::Failed || recovery == Recovery::Foreign) {
        if (took) setLock(LockMode::None);
        if (recovery == Recovery::Foreign) failOn(kForeignJournal, "a journal names files not ours", kJournalName);
        throw unrecovered(recovery_.keptOld());
    }
    tookLock_ = took;
    state_ = UnitState::Open;
    checkInvariants();
}

void UnitOfWork::rollback() {
    // Step 5 ends with the journal: no NAME.old it names is left without it.
    assert(state_ != UnitState::Committed || noOldOutlivesItsJournal());
    pending_.clear();
    state_ = UnitState::Closed;
    forget();
    // The flag is cleared before the lock is released, as checkInvariants() demands of a Closed
    // unit. A lock the caller held before begin() stays held.
    if (std::exchange(tookLock_, false)) setLock(LockMode::None);
    checkInvariants();
}

void UnitOfWork::refuseUnwritable(const std::vector<PendingFile*>& files, const OwnFolder& folder) const {
    if (!folder.dataDir || !lock_.writeRefused()) return;
    // Refused for the action as a whole, before anything is written.
    Failure failure = *lock_.writeRefused();
    failure.wholeUnit = true;
    failure.dosName = names_.dosNameOf(files.front()->path);
    throw failure;
}

Recovery UnitOfWork::recover() {
    if (lock_.held() != LockMode::Exclusive) fail(kInternalError, "recovery without the exclusive lock");
    if (unsure_) fail(kCommitUnsure, "a commit of this run may or may not have reached the disk");
    // Nothing is rolled back without a lock that may be written.
    if (lock_.writeRefused() && recovery_.recoveryDue({names_.dataDir(), true})) throw *lock_.writeRefused();
    const Recovery result = recovery_.recover({names_.dataDir(), true});
    forget();
    return result;
}

void UnitOfWork::recoverDrive(const fs::path& dir) {
    const Recovery result = recovery_.recover({dir, false});
    forget();
    const std::string journal = names_.dosNameOf(dir / kJournalName);
    if (result == Recovery::Foreign) failOn(kForeignJournal, "a journal names files not ours", journal);
    if (result == Recovery::Failed) {
        Failure failure = unrecovered(recovery_.keptOld());
        failure.dosName = journal;
        throw failure;
    }
}

FileView UnitOfWork::view(const fs::path& path) {
    FileView out;
    out.pending = pending(path);
    auto d = descriptors_.find(path);
    if (d != descriptors_.end()) {
        out.fd = d->second.get();
        return out;
    }
    FileDescriptor fd = openToRead(path);
    out.fd = fd.get();
    // Only a successful open is cached, so a file that is missing now is looked for again on the
    // next call.
    if (fd) descriptors_[path] = std::move(fd);
    return out;
}

const PendingFile* UnitOfWork::pending(const fs::path& path) const {
    auto it = pending_.find(path);
    return it == pending_.end() ? nullptr : &it->second;
}

PendingFile& UnitOfWork::touch(const fs::path& path) {
    assert(state_ == UnitState::Open);
    auto it = pending_.find(path);
    // A second touch returns the same entry with its earlier changes and leaves the generation
    // alone.
    if (it != pending_.end()) return it->second;
    PendingFile file;
    file.path = path;
    if (const std::optional<struct stat> st = lookAt(path)) {
        file.existed = true;
        file.present = true;
        file.diskLength = static_cast<std::uint64_t>(st->st_size);
        file.length = file.diskLength;
    }
    // Views taken before this hold a null `pending` for the path; the new generation makes them
    // stale.
    ++generation_;
    return pending_.emplace(path, std::move(file)).first->second;
}

// Inside an open unit the change only joins it: whoever began that unit commits it, and an
// exception leaves it open for them to decide.
void UnitOfWork::inOwnUnit(const std::function<void()>& change) {
    if (state_ != UnitState::Closed) {
        change();
        return;
    }
    begin();
    try {
        change();
        commit();
    } catch (...) {
        // A failed commit() leaves the unit open, so it is closed here. begin() stands outside the
        // try because its failure leaves no unit to drop.
        rollback();
        throw;
    }
}

void UnitOfWork::forget() {
    descriptors_.clear();
    names_.forget();
    ++generation_;
}

void UnitOfWork::advance([[maybe_unused]] UnitState from, UnitState to) {
    assert(state_ == from);
    state_ = to;
    checkInvariants();
}

}  // namespace platform
