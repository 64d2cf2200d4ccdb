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

#include "store/DataLock.h"

struct Context;

void underLock(Context& ctx, DataLock::Mode mode, const std::function<void()>& part);
