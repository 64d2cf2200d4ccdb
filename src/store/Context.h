#pragma once
// What the code below the screens works with: the platform services, the
// boxes and the status line it speaks to the clerk through, the error
// state and the state every subsystem shares. The time,
// rooms, booking and views logic take this and, as parameters, their own
// state (RoomsState, BookingState, ViewsState) and the few
// values they use: none of them sees another layer's state or the screens.
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "store/LockChecks.h"
#include "store/SharedState.h"
#include "store/StoreState.h"

struct Context {
    Context(platform::Services& services, platform::Dialogs& dialogs, platform::StatusDisplay& status)
        : sys(services), dialogs(services.files, dialogs), status(status) {}
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context() = default;

    platform::Services& sys;
    // The boxes, checked in the test build to wait for nobody under the lock.
    LockFreeDialogs dialogs;
    platform::StatusDisplay& status;

    SharedState shared;
    StoreState store;
};
