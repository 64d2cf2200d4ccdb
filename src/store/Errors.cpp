/*
 * Runs fallible statements and turns their exceptions into a retry, a skip or an abandoned action.
 * A caught code becomes a report, worded from ioOperationCode, ioDirection and failedFile in the
 * shared store, so callers set the first two before the statement runs. Without the lock the
 * report is shown at once. Under it, the code and those three values are packed into a Failure and
 * thrown; underLock later hands it to answerFailure, which puts the values back and shows the same
 * report.
 */
#include "store/Errors.h"

#include <new>
#include <utility>

#include "platform/ErrorCodes.h"
#include "platform/FileSystem.h"
#include "store/Context.h"
#include "store/DataFiles.h"
#include "store/Numbers.h"
#include "store/OpenFiles.h"

namespace {

using namespace platform;

constexpr const char* kBadNameSecond = "Bad file name.  Check your files... correct floppy?...Do a restore?";

// Whether the running operation reads a copy: the safety copy (6-10) or a
// drive (11-15). Only the restores read those, so a missing or unreadable
// copy gets the restore wording of codes 52 and 64.
bool readingACopy(const Context& ctx) {
    // Relies on the IoCode numbering: copies and drives fill 6 to 15 without a gap, so one range
    // covers both.
    return ctx.store.ioDirection == Direction::Read && ctx.store.ioOperationCode >= kIoBookingTmp &&
           ctx.store.ioOperationCode <= kIoPropertyDrive;
}

// The file a refused access concerns: the one of ioOperationCode, or the
// one the failure named itself; "" when neither is known.
std::string refusedFile(const Context& ctx) {
    const int code = ctx.store.ioOperationCode;
    // Code 0, set while the lock file is tried, is outside 1 to 15 and so takes the name the
    // failure carried.
    if (code < kIoBooking || code > kIoPropertyDrive) return ctx.store.failedFile;
    const DataFile& file = dataFileOfIoCode(code);
    // The highest range is tested first: 12 gives the event file on the floppy drive, 7 its safety
    // copy, 2 the file itself.
    if (code >= kIoBookingDrive) return std::string(file.name) + " on the floppy drive";
    return code >= kIoBookingTmp ? file.copyName : file.name;
}

using Reaction = FailureReport::Reaction;

// What the clerk is told of a failure code, and what happens next.
FailureReport messageFor(const Context& ctx, int code) {
    switch (code) {
    case kOutOfMemory: return {"Out of Memory"};
    case kDeviceTimeout: return {"Device Time Out"};
    case kDeviceFault:
        return {"Device fault.  Check that your printer is on line if attempting to print.", Reaction::Retry};
    case kOutOfPaper: return {"Out of Paper", Reaction::Retry};
    case kInternalError: return {"Internal Error"};
    case kBadFileNameOrNumber:
        return {readingACopy(ctx)
                    ? "You are attempting to restore from non-existant files or you are improperly set up."
                    : kBadNameSecond};
    // The text stays empty because a skip is never shown; this is the one code that makes the
    // handlers return false.
    case kFileNotFound: return {"", Reaction::Skip};
    case kDeviceIoError: return {ioErrorText(ctx)};
    case kDiskFull: return {"Disk full"};
    case kBadRecordNumber: return {"Bad record number.  Halt the application and call technical support."};
    case kBadFileName: return {readingACopy(ctx) ? "Hard drive backup created by first booking save." : kBadNameSecond};
    case kUnrecoveredJournal:
        return {
            "The data files could not be put back as they were before an interrupted action.  "
            "Nothing more will be changed.  Contact Technical Support."};
    case kForeignJournal:
        return {ctx.store.failedFile +
                " names files that are not this program's, and it has not been used.  "
                "Nothing more will be changed.  Contact Technical Support."};
    case kNotRegularFile:
        return {ctx.store.failedFile + " is not a regular file, and it has not been used.  Contact Technical Support."};
    case kHardLinked:
        return {ctx.store.failedFile +
                " has other names (hard links), and it has not been used.  Contact Technical Support."};
    case kCommitUnsure:
        return {
            "The disk did not confirm the last change.  The data files will be put back as they were when the program "
            "starts next; nothing more will be changed until then.  Contact Technical Support."};
    case kFileTooLarge:
        return {ctx.store.failedFile +
                " is larger than a data file can be, and it has not been read.  Contact Technical Support."};
    case kDiskNotReady: return {"Disk not in drive.", Reaction::Retry};
    // Codes without a case of their own, permission denied among them, are shown by number.
    default: {
        std::string text = "Error " + signedText(code) +
                           ".   Your last command did not complete.  Return to screen through the OPTIONS menu and "
                           "repeat the process.";
        // A clerk whose account may not use a file is told which file.
        const std::string refused = code == kPermissionDenied ? refusedFile(ctx) : "";
        if (!refused.empty()) text += "  Access to " + refused + " was refused.";
        return {text};
    }
    }
}

}  // namespace

namespace {

// Runs one fallible statement once, under the lock or not, asking nothing
// while `answerLater`: a skip returns false, anything else ends the locked
// part with the Failure.
bool handled(Context& ctx, const std::function<void()>& statement, bool answerLater) {
    // Another turn happens just on Retry, which runs the whole statement again, so it must bear
    // being repeated from its start.
    for (;;) {
        int code = 0;
        std::string detail;
        try {
            statement();
            return true;
        } catch (const platform::Failure& failure) {
            code = failure.code;
            detail = failure.detail;
            // Stored before any report is made, since several messages begin with this name.
            ctx.store.failedFile = failure.dosName;
        } catch (const std::bad_alloc&) {
            code = platform::codeFor(platform::Problem::OutOfMemory);
            // Running out of memory concerns no file; a name left from an earlier failure would
            // otherwise travel on in the Failure.
            ctx.store.failedFile.clear();
        }
        if (answerLater) {
            // Retry reactions are thrown too: the question has to wait until the lock is given
            // back.
            if (messageFor(ctx, code).reaction == Reaction::Skip) return false;
            throw failureNow(ctx, code, detail);
        }
        switch (showFailure(ctx, failureReport(ctx, code, detail))) {
        // Continues the for loop, not the switch.
        case Answer::Retry: continue;
        case Answer::Skip: return false;
        case Answer::Abandon: throw platform::AbandonAction{};
        }
    }
}

}  // namespace

bool errHandler(Context& ctx, const std::function<void()>& statement) {
    // The lock is looked at before the statement runs. A statement that itself takes the lock
    // would count as run without it, which is why partErrHandler passes true instead.
    return handled(ctx, statement, ctx.sys.files.holdsLock());
}

bool partErrHandler(Context& ctx, const std::function<void()>& statement) { return handled(ctx, statement, true); }

::Failure failureNow(const Context& ctx, int code, std::string detail) {
    ::Failure failure;
    failure.code = code;
    // Copied now because the store's values can change before the clerk is asked, for instance
    // when files are closed or another operation starts.
    failure.ioCode = ctx.store.ioOperationCode;
    failure.direction = ctx.store.ioDirection;
    failure.file = ctx.store.failedFile;
    failure.detail = std::move(detail);
    return failure;
}

bool answerFailure(Context& ctx, const ::Failure& failure) {
    // The report is worded from the store, so the values of the failed operation go back first.
    // With ioCode 7 and direction Read, codes 52 and 64 again get their restore wording.
    ctx.store.ioOperationCode = failure.ioCode;
    ctx.store.ioDirection = failure.direction;
    ctx.store.failedFile = failure.file;
    // False covers both a cancelled retry and an acknowledged warning; underLock then abandons the
    // action.
    return showFailure(ctx, failureReport(ctx, failure.code, failure.detail), failure.note) == Answer::Retry;
}

FailureReport failureReport(const Context& ctx, int code, const std::string& detail) {
    FailureReport report = messageFor(ctx, code);
    // Added after the wording is chosen, so the detail shows in warnings and retry questions
    // alike.
    if (!detail.empty()) report.text += "\r\n" + detail;
    return report;
}

Answer showFailure(Context& ctx, const FailureReport& report, const std::string& note) {
    if (report.reaction == Reaction::Skip) return Answer::Skip;
    // The note is left out of the question, as a retry may still complete the action.
    if (report.reaction == Reaction::Retry) return askRetry(ctx, report.text) ? Answer::Retry : Answer::Abandon;
    warnBox(ctx, report.text + note);  // which closes all files
    return Answer::Abandon;
}

std::string ioErrorText(const Context& ctx) {
    const int code = ctx.store.ioOperationCode;
    // Checked before the lookup, which takes codes 1 to 15.
    if (code < kIoBooking || code > kIoPropertyDrive) return "Undetermined I/O error";
    const bool reading = ctx.store.ioDirection == Direction::Read;
    const DataFile& file = dataFileOfIoCode(code);
    std::string where;
    if (code >= kIoBookingDrive) {
        // The floppy reading texts have no full stop.
        where = std::string(file.name) + " - floppy drive" + (reading ? "" : ".");
    } else {
        where = std::string(code >= kIoBookingTmp ? file.copyName : file.name) + " - hard drive.";
    }
    // Code 2 while writing gives "I/O error writing ", the event file's name and " - hard drive.";
    // any direction but Read, None included, is worded as writing.
    return std::string("I/O error ") + (reading ? "reading " : "writing ") + where +
           "  Record error and contact technical support.";
}

void warnBox(Context& ctx, const std::string& text) {
    // The box comes first, so the files stay open until the clerk has acknowledged it.
    tell(ctx, text, "WARNING");
    closeAll(ctx);
}

void tell(Context& ctx, const std::string& text, const std::string& title) { ctx.dialogs.message(text, title, false); }

bool askRetry(Context& ctx, const std::string& text) { return ctx.dialogs.message(text, "ERROR", true); }
