#pragma once
// What a clerk stopped in the middle of an action left behind (a journal,
// staged copies) is rolled back before anything is read: by the first read
// of an action that finds it, and at the start, before the first action.
struct Context;

// Under the exclusive lock: rolls back what a stopped run left; a rollback
// that cannot finish is reported and abandons the action.
void rollBackIfHot(Context& ctx);
// With no lock held: when something is left to roll back, takes the
// exclusive lock (waiting for others), rolls it back and gives the lock back.
// Taken from no lock at all: two readers that each held a shared lock and
// waited for the exclusive one would wait for each other.
void recoverIfHot(Context& ctx);
// At the start, when no other clerk is at work (one who is holds a lock: a
// journal then is theirs, or is rolled back by the next action that takes
// the lock). Silent when it succeeds.
void recoverAtStart(Context& ctx);
