#pragma once
// What the code below the screens works with: the platform services, the
// boxes and the status line it speaks to the clerk through, the record
// buffers, the error state and the state every subsystem shares. Each
// subsystem above the store adds its own state in a context of its own
// (TimeContext, RoomsContext, BookingContext, ViewsContext, one deriving
// from the other in the order of the layers), so a function takes the
// narrowest one that serves it and sees nothing of the screens.
#include <functional>

#include "platform/Dialogs.h"
#include "store/LockChecks.h"
#include "platform/Services.h"
#include "store/SharedState.h"
#include "store/StoreState.h"

struct Context {
    Context(platform::Services& services, platform::Dialogs& dialogs, platform::StatusDisplay& status)
        : sys(services), dialogs(services.files, dialogs), status(status) {}
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    virtual ~Context() = default;

    // A restorer of the run state of the layers above the store, taken when
    // a transaction begins and run when its action is abandoned. Each
    // context adds the state of its own layer that later actions read.
    virtual std::function<void()> keepRunState() { return [] {}; }

    platform::Services& sys;
    // The boxes, checked in the test build to wait for nobody under the lock.
    LockFreeDialogs dialogs;
    platform::StatusDisplay& status;

    SharedState shared;
    StoreState store;
};
