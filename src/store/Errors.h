#pragma once
// The one error handler and the message boxes every screen uses.
#include <cstdint>
#include <functional>
#include <string>

#include "store/Failure.h"
#include "store/StoreState.h"

struct Context;

// What the answer to a failure means for the statement that failed.
enum class Answer { Retry, Skip, Abandon };

// Runs one fallible statement. On a failure the answer to its report decides:
// retry runs it again, skip returns false, abandon throws
// platform::AbandonAction. Under the data lock nothing is shown: a
// skip returns false all the same, anything else ends the locked part with
// the Failure, which underLock catches and answers once the lock is given
// back (others would wait for the answer).
bool errHandler(Context& ctx, const std::function<void()>& statement);
// errHandler for a statement of a locked part that may run before its lock
// is held (taking the lock): it asks nothing either.
bool partErrHandler(Context& ctx, const std::function<void()>& statement);
// The Failure of `code` with the file operation as it stands now.
Failure failureNow(const Context& ctx, int code, std::string detail);
// Shows a failure met under the lock, now that the lock is given back;
// true when the clerk asked to retry.
bool answerFailure(Context& ctx, const Failure& failure);
// What the clerk is told of a failure, and what the answer may do: the
// failure as a value, shown by showFailure.
struct FailureReport {
    enum class Reaction { Warn, Retry, Skip };
    std::string text;
    Reaction reaction = Reaction::Warn;
};
// The report of a failure code, worded by the file operation under way.
// Codes 52 and 64 get their restore message while a copy is being read
// (ioDirection Read, ioOperationCode 6-15: only the restores read copies).
// A `detail` of the failure's own goes on a line under the message.
FailureReport failureReport(const Context& ctx, int code, const std::string& detail = {});
// Shows a report (a WARNING box, which closes all files and ends with
// `note`, or the retry question) and returns what the answer means; a skip
// shows nothing.
Answer showFailure(Context& ctx, const FailureReport& report, const std::string& note = {});
// The I/O error text for ioOperationCode and ioDirection.
std::string ioErrorText(const Context& ctx);
// OK box titled "WARNING"; closes all files when acknowledged.
void warnBox(Context& ctx, const std::string& text);
// A box with OK only, shown with no lock held.
void tell(Context& ctx, const std::string& text, const std::string& title);
// OK/Cancel box titled "ERROR" with `text`; true on OK (retry).
bool askRetry(Context& ctx, const std::string& text);
