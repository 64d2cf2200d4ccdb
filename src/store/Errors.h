#pragma once
// The one error handler and the message boxes every screen uses.
#include <cstdint>
#include <functional>
#include <string>

#include "store/StoreState.h"

struct Context;

// A failure met while this clerk holds the data lock. The handler does not
// ask the clerk then (others would wait for the answer): it ends the locked
// part of the action with this, and underLock answers it once the lock is
// given back, with the file operation as it stood at the failure.
struct FailureUnderLock {
    int code;
    std::int16_t ioCode;
    Direction direction;
    std::string file;
    std::string detail;  // the failure's own line under the message
};

// What the answer to a failure means for the statement that failed.
enum class Answer { Retry, Skip, Abandon };

// Runs one fallible statement. On a failure the answer to its report decides:
// retry runs it again, skip returns false, abandon throws
// platform::AbandonAction. Under the data lock nothing is shown: a
// skip returns false all the same, anything else throws FailureUnderLock.
bool errHandler(Context& ctx, const std::function<void()>& statement);
// Shows a failure met under the lock, now that the lock is given back;
// true when the clerk asked to retry.
bool answerFailure(Context& ctx, const FailureUnderLock& failure);
// What the clerk is told of a failure, and what the answer may do: the
// failure as a value, shown by showFailure.
struct FailureReport {
    enum class Reaction { Warn, Retry, Skip };
    std::string text;
    Reaction reaction = Reaction::Warn;
};
// The report of a failure code, worded by the file operation under way.
// Codes 52 and 64 get their restore message while a copy is being read
// (IoDirection Read, IoOperationCode 6-15: only the restores read copies).
// A `detail` of the failure's own goes on a line under the message.
FailureReport failureReport(const Context& ctx, int code, const std::string& detail = {});
// Shows a report (a WARNING box, which closes all files, or the retry
// question) and returns what the answer means; a skip shows nothing.
Answer showFailure(Context& ctx, const FailureReport& report);
// While it lives, the WARNING box of a failure ends with `note`: what the
// failed action has done all the same.
class FailureNote {
public:
    FailureNote(Context& ctx, std::string note);
    ~FailureNote();
    FailureNote(const FailureNote&) = delete;
    FailureNote& operator=(const FailureNote&) = delete;

private:
    Context& ctx_;
};
// The I/O error text for IoOperationCode and IoDirection.
std::string ioErrorText(const Context& ctx);
// OK box titled "WARNING"; closes all files when acknowledged.
void warnBox(Context& ctx, const std::string& text);
// A box with OK only. Shown at once without the data lock; under it, kept
// until the locked part of the action has given the lock back (underLock
// shows it then), since the answer changes nothing.
void tell(Context& ctx, const std::string& text, const std::string& title);
// Shows the boxes kept while the lock was held, in the order they came.
void showKeptBoxes(Context& ctx);
// OK/Cancel box titled "ERROR" with MessageText; true on OK (retry).
bool askRetry(Context& ctx);
