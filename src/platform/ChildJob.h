#pragma once
// Waiting for a child process that is fed on its standard input, without
// ever blocking: the input goes out as the child takes it, what it says on
// standard error is kept, and the wait ends when the child ends, when the
// time is up or when the caller stops it.
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>

#include "platform/FileDescriptor.h"

namespace platform {

// Called about every tenth of a second while the child runs; false stops it.
using KeepWaiting = std::function<bool()>;

struct ChildOutcome {
    bool succeeded = false;
    // Why not: the child's first line on standard error, else what was seen.
    std::string reason;
};

struct ChildJob {
    pid_t pid;
    FileDescriptor input;     // a stream socket to the child's standard input
    FileDescriptor messages;  // the reading end of a pipe from its standard error
};

// Feeds `bytes` and waits. Always reaps the child: one that outlives the limit or is stopped gets SIGTERM, then
// SIGKILL. `name` words the reasons ("lp did not finish within 30 s").
ChildOutcome finishChild(ChildJob job, const std::string& name, const std::string& bytes,
                         const KeepWaiting& keepWaiting, std::chrono::milliseconds timeLimit);

}  // namespace platform
