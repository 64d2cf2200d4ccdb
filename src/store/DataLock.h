#pragma once
// The lock of the data directory for one action, so that several clerks can
// work on one directory: shared while an action only reads, exclusive from
// the first read an action decides on until its commit. A lock that another
// clerk holds is waited for, with "The data files are in use by another
// clerk.  Please wait..." on the message line at the foot of the screen;
// after StoreState::lockPatience the try of the action's part ends busy,
// and underLock (store/Locked.h), through which actions take the lock,
// asks with no lock held whether to wait again (Retry) or go back to the
// screen the action started from (Cancel). A lock already held that covers
// the one asked for is kept.
// An action that writes takes the exclusive lock before its first read
// rather than turning a shared one into it: two clerks each holding a
// shared lock would wait for each other.
#include <chrono>

#include "platform/FileSystem.h"

struct Context;

class DataLock {
public:
    enum class Mode { Shared, Exclusive };
    DataLock(Context& ctx, Mode mode);
    ~DataLock();
    DataLock(const DataLock&) = delete;
    DataLock& operator=(const DataLock&) = delete;

    static constexpr std::chrono::milliseconds kPoll{100};

private:
    Context& app_;
    platform::LockMode before_;
};

// Takes the lock, or false when another clerk holds one that conflicts; a
// lock file that cannot be opened or locked is reported for what it is, and
// the action goes no further without its lock.
bool tryDataLock(Context& ctx, platform::LockMode mode);
// The question after a wait that ran out: true when the clerk asked to wait
// again.
bool askWaitAgain(Context& ctx);
