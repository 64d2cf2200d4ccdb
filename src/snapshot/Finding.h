#pragma once
// One problem found in the data files, where it is and what it is.
#include <functional>
#include <string>

#include "snapshot/Snapshot.h"

namespace snapshot {

struct Finding {
    DataFile file;
    // The record (the line, in PROPARAY.DAT); 0 for the file as a whole.
    int record = 0;
    std::string text;
};

using Report = std::function<void(Finding)>;

// "EVENT.DAT record 3: text", "PROPARAY.DAT line 2: text", "TALVERO.JNL: text".
std::string describe(const Finding& finding);

}  // namespace snapshot
