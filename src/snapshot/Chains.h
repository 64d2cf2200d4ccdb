#pragma once
// The booking chains walked forward from each booking's FirstEventRec, the
// way the views and the deletion follow them.
#include <vector>

#include "snapshot/Finding.h"
#include "snapshot/Snapshot.h"

namespace snapshot {

struct Chains {
    // By event record number (element 0 unused): the booking whose chain
    // holds the event, 0 for none.
    std::vector<int> owner;
    // By booking record number: its events in chain order, as far as the
    // chain holds together.
    std::vector<std::vector<int>> eventsOf;
};

// Each event goes to the first booking whose chain reaches it. Reports
// chains that break, loop, run into another booking's chain or disagree
// with EventCount, PrevRec or EventSeq, and events in use that no chain
// holds.
Chains walkChains(const Snapshot& s, const Report& report);

}  // namespace snapshot
