#pragma once
// The state that several subsystems share for the whole run.
#include <string>

#include "store/FixedText.h"

struct SharedState {
    std::string MessageText;

    bool BackupDue = false;

    // The event key of a lookup or deletion.
    FixedText<10> KeyRoomNo;
    FixedText<8> KeyDate;
    FixedText<15> KeyName;
    FixedText<4> KeyInits;
    FixedText<6> KeyStartTime;
};
