#include "store/Errors.h"

#include <new>

#include "store/Context.h"
#include "platform/ErrorCodes.h"
#include "store/DataFiles.h"
#include "store/OpenFiles.h"
#include "store/Numbers.h"

namespace {

using namespace platform;

constexpr const char* kBadNameSecond = "Bad file name.  Check your files... correct floppy?...Do a restore?";

// Whether the running operation reads a copy: the safety copy (6-10) or a
// drive (11-15). Only the restores read those, so a missing or unreadable
// copy gets the restore wording of codes 52 and 64.
bool readingACopy(const Context& ctx) {
    return ctx.store.IoDirection == Direction::Read && ctx.store.IoOperationCode >= kIoBookingTmp &&
           ctx.store.IoOperationCode <= kIoPropertyDrive;
}

enum class Reaction { Warn, Retry, Skip };

}  // namespace

void errHandler(Context& ctx, const std::function<void()>& statement) {
    for (;;) {
        int code = 0;
        std::string detail;
        std::string file;
        try {
            statement();
            return;
        } catch (const Failure& failure) {
            code = failure.code;
            detail = failure.detail;
            file = failure.dosName;
        } catch (const std::bad_alloc&) {
            code = platform::codeFor(platform::Problem::OutOfMemory);
        }
        errMessage(ctx, code, detail, file);
        if (ctx.store.RetryFlag) continue;
        if (ctx.store.ResumeNextFlag) return;
        throw platform::AbandonAction{};
    }
}

void errMessage(Context& ctx, int code, const std::string& detail, const std::string& file) {
    ctx.store.RetryFlag = false;
    ctx.store.ResumeNextFlag = false;
    std::string& text = ctx.shared.MessageText;
    Reaction reaction = Reaction::Warn;
    switch (code) {
    case kOutOfMemory: text = "Out of Memory"; break;
    case kDeviceTimeout: text = "Device Time Out"; break;
    case kDeviceFault:
        text = "Device fault.  Check that your printer is on line if attempting to print.";
        reaction = Reaction::Retry;
        break;
    case kOutOfPaper:
        text = "Out of Paper";
        reaction = Reaction::Retry;
        break;
    case kInternalError: text = "Internal Error"; break;
    case kBadFileNameOrNumber:
        text = readingACopy(ctx)
                   ? "You are attempting to restore from non-existant files or you are improperly set up."
                   : kBadNameSecond;
        break;
    case kFileNotFound: reaction = Reaction::Skip; break;
    case kDeviceIoError: ioErrMessage(ctx); break;
    case kDiskFull: text = "Disk full"; break;
    case kBadRecordNumber: text = "Bad record number.  Halt the application and call technical support."; break;
    case kBadFileName:
        text = readingACopy(ctx) ? "Hard drive backup created by first booking save." : kBadNameSecond;
        break;
    case kUnrecoveredJournal:
        text = "The data files could not be put back as they were before an interrupted action.  "
               "Nothing more will be changed.  Contact Technical Support.";
        break;
    case kForeignJournal:
        text = file + " names files that are not this program's, and it has not been used.  "
                      "Nothing more will be changed.  Contact Technical Support.";
        break;
    case kNotRegularFile:
        text = file + " is not a regular file, and it has not been used.  Contact Technical Support.";
        break;
    case kFileTooLarge:
        text = file + " is larger than a data file can be, and it has not been read.  Contact Technical Support.";
        break;
    case kDiskNotReady:
        text = "Disk not in drive.";
        reaction = Reaction::Retry;
        break;
    default:
        // A file this account may not use is named: it is the one to set right.
        text = "Error " + signedText(code) + ".   Your last command did not complete" +
               (code == kPermissionDenied && !file.empty() ? " (permission denied: " + file + ")" : std::string()) +
               ".  Return to screen through the OPTIONS menu and repeat the process.";
        break;
    }
    if (!detail.empty() && reaction != Reaction::Skip) text += "\r\n" + detail;
    switch (reaction) {
    case Reaction::Warn: warnBox(ctx, text); break;  // which closes all files
    case Reaction::Retry:
        askRetry(ctx);
        ctx.store.RetryFlag = !ctx.shared.ErrorFlag;
        break;
    case Reaction::Skip: ctx.store.ResumeNextFlag = true; break;
    }
}

void ioErrMessage(Context& ctx) {
    const int code = ctx.store.IoOperationCode;
    if (code < kIoBooking || code > kIoPropertyDrive) {
        ctx.shared.MessageText = "Undetermined I/O error";
        return;
    }
    const bool reading = ctx.store.IoDirection == Direction::Read;
    const DataFile& file = dataFileOfIoCode(code);
    std::string where;
    if (code >= kIoBookingDrive) {
        // The floppy reading texts have no full stop.
        where = std::string(file.name) + " - floppy drive" + (reading ? "" : ".");
    } else {
        where = std::string(code >= kIoBookingTmp ? file.copyName : file.name) + " - hard drive.";
    }
    ctx.shared.MessageText =
        std::string("I/O error ") + (reading ? "reading " : "writing ") + where + "  Record error and contact technical support.";
}

void warnBox(Context& ctx, const std::string& text) {
    ctx.dialogs.message(text, "WARNING", false);
    closeAll(ctx);
}

void askRetry(Context& ctx) {
    ctx.shared.ErrorFlag = false;
    if (!ctx.dialogs.message(ctx.shared.MessageText, "ERROR", true)) ctx.shared.ErrorFlag = true;
}
