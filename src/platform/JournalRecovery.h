#pragma once
// The journal as found in the data directory, and what it asks of the files
// it names: a journal without a commit record is rolled back, one with it
// has its tidy-up finished. A journal is trusted only for the program's own
// files (platform/OwnFiles.h) in the data directory and in a drive folder
// that is where the journal says, within what those files can hold;
// anything else is left as it is.
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/Disk.h"
#include "platform/DosNames.h"
#include "platform/Journal.h"

namespace platform {

enum class Recovery {
    Clean,       // no journal was left, or only a finished one's tidy-up
    RolledBack,  // an interrupted unit was rolled back
    Failed,      // a journal is left that could not be rolled back: nothing may change
    Foreign,     // a journal names files that are not the program's: it is not used, nothing may change
};

// What the journal in the data directory says.
enum class JournalState {
    None,        // there is none, or an empty one
    Finished,    // a finished commit whose tidy-up was cut short
    Torn,        // torn while it was written: no data file was touched yet
    Hot,         // an interrupted unit, to be rolled back
    Foreign,     // it names files the program does not keep, or bounds they cannot reach
    DriveAway,   // it names a drive folder that is not where it was
    NotRegular,  // TALVERO.JNL is a link, a directory, a device or a pipe, or far too large
};

class JournalRecovery {
public:
    JournalRecovery(const DosNames& names, Disk& disk) : names_(names), disk_(disk) {}

    // TALVERO.JNL in the data directory.
    std::filesystem::path journalPath() const { return names_.dataDir() / kJournalName; }
    JournalState journalState() const;
    // Whether recover() has anything to do: a journal, or a NAME.new that a
    // commit stages beside a file, left by a stopped run.
    bool recoveryDue() const;
    // What a commit stages beside the program's own files (NAME.new,
    // NAME.old), regular files only, here and on the drives.
    std::vector<std::filesystem::path> leftovers() const;
    // Rolls back or finishes what a journal left behind says, and removes
    // the staged files it leaves. The caller holds the exclusive lock.
    Recovery recover();

    // Puts every file the journal names back as it was, then removes it.
    void rollBack(const Journal& journal);
    // Removes the NAME.old files of a committed journal, then the journal.
    void finishCommit(const Journal& journal);
    // Flushes the data directory and every drive folder the journal names.
    void syncDirs(const Journal& journal);

private:
    // Whether an entry named TALVERO.JNL lies in the data directory.
    bool journalLeft() const;
    // Flushes the directories the journal names, then removes it.
    void dropJournal(const Journal& journal);
    void removeStaged();
    JournalState judge(const Journal& journal) const;
    std::optional<std::filesystem::path> placeDir(const Journal& journal, char place) const;
    std::filesystem::path pathOf(const Journal& journal, const JournalEntry& entry) const;

    const DosNames& names_;
    Disk& disk_;
};

}  // namespace platform
