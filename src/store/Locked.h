#pragma once
// The part of an action that reads or writes the data files, run under the
// data lock. Nobody waits for this clerk while the lock is held: a box the
// part has to show (a warning, a failure's message or retry question) waits
// until the part has ended and the lock is given back, a transaction in it
// committed or rolled back. Retry then runs the part again from its first
// read, so that it sees what other clerks did meanwhile; Cancel abandons the
// action. A part run while the lock is held already is one step of the
// outer part, which answers for it.
#include <functional>
#include <optional>
#include <string>

#include "store/DataLock.h"
#include "store/Failure.h"

struct Context;

// Runs the part once under the lock, then gives the lock back with every
// file closed; the failure that ended it, its lock's own included.
std::optional<Failure> tryUnderLock(Context& ctx, DataLock::Mode mode, const std::function<void()>& part);

// Tries the part until it ends without a failure or the clerk cancels
// (abandon). A WARNING box of a failure ends with `note`: what the action
// has done all the same.
void underLock(Context& ctx, DataLock::Mode mode, const std::function<void()>& part, const std::string& note = {});
