#pragma once
// The one error handler and the message boxes every screen uses.
#include <functional>
#include <string>

struct Context;

// Runs one fallible statement. On a failure errMessage decides: retry runs
// it again, skip returns, abandon throws platform::AbandonAction.
void errHandler(Context& ctx, const std::function<void()>& statement);
// Shows the message for the failure code and sets RetryFlag/ResumeNextFlag.
// Codes 52 and 64 get their restore message while a copy is being read
// (IoDirection Read, IoOperationCode 6-15: only the restores read copies).
// A `detail` of the failure's own goes on a line under the message.
// `file`: the entry a failure of the program's own concerns (a file that is
// not a regular one, a journal that is not the program's), for its message.
void errMessage(Context& ctx, int code, const std::string& detail = {}, const std::string& file = {});
// Puts the I/O error text for IoOperationCode and IoDirection in MessageText.
void ioErrMessage(Context& ctx);
// OK box titled "WARNING"; closes all files when acknowledged.
void warnBox(Context& ctx, const std::string& text);
// OK/Cancel box titled "ERROR" with MessageText; ErrorFlag false on OK, true on Cancel.
void askRetry(Context& ctx);
