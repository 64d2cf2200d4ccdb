#pragma once
// One problem found in the data files, where it is and what it is.
#include <functional>
#include <string>

#include "snapshot/Snapshot.h"

namespace snapshot {

// What a problem is, so that many of one kind can be told briefly. The
// first group concerns a file as a whole and is told first.
enum class Kind {
    // A file as a whole.
    MissingFile,
    PartialRecord,
    PropertyLine,
    Journal,
    LeftBeside,
    // A record.
    BrokenLink,
    FreeLink,
    ChainLoops,
    ChainsJoin,
    EventCount,
    PrevRec,
    EventSeq,
    Unchained,
    BadDate,
    BadTime,
    NoSchedule,
    WrongSchedule,
    NotHeld,
    Overlap,
    NotInCatalogue,
    StoredTwice,
    SlotDisagrees,
    SlotUnheld,
};

// Whether problems of this kind concern a file as a whole.
bool aboutWholeFile(Kind kind);

struct Finding {
    DataFile file;
    // The record (the line, in PROPARAY.DAT); 0 for the file as a whole.
    int record = 0;
    std::string text;
    Kind kind;
};

using Report = std::function<void(Finding)>;

// "EVENT.DAT record 3: text", "PROPARAY.DAT line 2: text", "TALVERO.JNL: text".
std::string describe(const Finding& finding);

}  // namespace snapshot
