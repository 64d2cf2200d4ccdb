#pragma once
// A failure met by the locked part of an action, as a value: the file
// operation as it stood when it failed, so that it is worded the same once
// the lock is given back and the clerk is asked; or the wait for another
// clerk's lock given up.
#include <cstdint>
#include <string>
#include <vector>

#include "store/StoreState.h"

// A box with OK only that waits for the data lock to be given back.
struct KeptBox {
    std::string text;
    std::string title;
};

struct Failure {
    int code = 0;
    std::int16_t ioCode = 0;
    Direction direction = Direction::None;
    std::string file;
    std::string detail;  // the failure's own line under the message
    // What the action has done all the same: it ends the WARNING box.
    std::string note;
    // The warnings the part told before it failed, shown first.
    std::vector<KeptBox> toldBefore;
    // Not a failure of a file: another clerk held the lock longer than this
    // one waited.
    bool busy = false;
};
