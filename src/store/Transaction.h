#pragma once
// One writing action as a whole: the changes it makes to the files reach
// the disk together when it commits, or none of them do, and when it is
// abandoned the run state it changed goes back with them, so that the next
// action starts as if it had never begun. A transaction begun while another
// is open joins it: only the outermost one commits.
#include <functional>
#include <memory>

#include "store/DataLock.h"

struct Context;

class Transaction {
public:
    // Begins under the exclusive lock that the action's underLock holds.
    // `restoreAbove` puts back what the layer that begins it keeps of its
    // own state (keptCopy), when the outermost transaction is abandoned.
    explicit Transaction(Context& ctx, std::function<void()> restoreAbove = {});
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Makes the changes durable. A failure is reported through the error
    // handler with the file the action wrote first; the files are then as
    // before.
    void commit();
    // Undoes the changes now, files and run state, as an abandoned action
    // does; the outermost transaction only (a joined one is the outer's).
    void abandon();
    // The context the transaction writes in.
    Context& context() const { return app_; }

private:
    struct RunState;
    void rollBack(bool runStateToo);
    Context& app_;
    // Taken before the unit begins, given back after it ends.
    DataLock lock_;
    bool outer_;
    bool ended_ = false;  // committed or abandoned
    int uncaught_;
    std::unique_ptr<RunState> saved_;
};

// A restorer of `state` as it is now, for a transaction's restoreAbove.
template <class State>
std::function<void()> keptCopy(State& state) {
    return [&state, kept = state] { state = kept; };
}

// Notes the file of ioOperationCode as written in the open transaction,
// when it is the first: a commit that fails is reported for it.
void noteWritten(Context& ctx);
