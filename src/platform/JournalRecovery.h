#pragma once
// The journal a unit of work leaves in the folder it writes, and what it
// asks of the files it names: a journal without a commit record is rolled
// back, one with it has its tidy-up finished. A journal is trusted only for
// the program's own files (platform/OwnFiles.h) of the folder it lies in,
// within what those files can hold; anything else is left as it is.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Disk.h"
#include "platform/Journal.h"
#include "platform/Services.h"

namespace platform {

enum class Recovery {
    Clean,       // no journal was left, or only a finished one's tidy-up
    RolledBack,  // an interrupted unit was rolled back
    Failed,      // a journal is left that could not be rolled back: nothing may change
    Foreign,     // a journal names files that are not the program's: it is not used, nothing may change
};

// What the journal of a folder says.
enum class JournalState {
    None,        // there is none, or an empty one
    Finished,    // a finished commit whose tidy-up was cut short
    Torn,        // torn while it was written: no data file was touched yet
    Hot,         // an interrupted unit, to be rolled back
    Foreign,     // it names files the program does not keep, or bounds they cannot reach
    NotRegular,  // TALVERO.JNL is a link, a directory, a device or a pipe, or far too large
    HardLinked,  // TALVERO.JNL has other names
};

// A folder the program keeps files in: the data directory (its entries'
// paths through the folder it holds open) or a drive's.
struct OwnFolder {
    std::filesystem::path dir;
    bool dataDir = true;
};

// The failure of a journal that could not be rolled back; `keptOld` as
// JournalRecovery::keptOld() says.
Failure unrecovered(const std::string& keptOld);

class JournalRecovery {
public:
    explicit JournalRecovery(Disk& disk) : disk_(disk) {}

    static std::filesystem::path journalPath(const OwnFolder& folder) { return folder.dir / kJournalName; }
    JournalState journalState(const OwnFolder& folder) const;
    // Whether recover() has anything to do: a journal, or a NAME.new that a
    // commit stages beside a file, left by a stopped run.
    bool recoveryDue(const OwnFolder& folder) const;
    // What a commit stages beside the program's own files (NAME.new,
    // NAME.old), regular files only.
    std::vector<std::filesystem::path> leftovers(const OwnFolder& folder) const;
    // Rolls back or finishes what a journal left behind says, and removes
    // the staged files it leaves. The caller holds the exclusive lock.
    Recovery recover(const OwnFolder& folder);
    // The file whose NAME.old the last rollback kept, not being the file the
    // journal replaced ("" when none); its DOS name in its folder.
    const std::string& keptOld() const { return keptOld_; }

    // Puts every file the journal names back as it was, then removes it.
    void rollBack(const OwnFolder& folder, const Journal& journal);
    // Removes the NAME.old files of a committed journal, then the journal.
    // `ours`: the journal of the commit just made, whose NAME.old of a file
    // it removed goes too; a journal found on the disk never removes the
    // only copy of a file.
    void finishCommit(const OwnFolder& folder, const Journal& journal, bool ours);

private:
    void dropJournal(const OwnFolder& folder);
    void removeStaged(const OwnFolder& folder);
    JournalState judge(const OwnFolder& folder, const Journal& journal) const;
    // Whether NAME.old is the file the entry says it replaced.
    bool isTheOld(const std::filesystem::path& old, const JournalEntry& entry) const;

    Disk& disk_;
    std::string keptOld_;
};

}  // namespace platform
