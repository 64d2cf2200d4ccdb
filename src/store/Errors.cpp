#include "store/Errors.h"

#include <new>

#include "App.h"
#include "platform/ErrorCodes.h"
#include "store/DataFiles.h"
#include "store/OpenFiles.h"
#include "store/Numbers.h"
#include "ui/Desktop.h"

namespace {

using namespace platform;

constexpr const char* kBadNameSecond = "Bad file name.  Check your files... correct floppy?...Do a restore?";

// Whether the running operation reads a copy: the safety copy (6-10) or a
// drive (11-15). Only the restores read those, so a missing or unreadable
// copy gets the restore wording of codes 52 and 64.
bool readingACopy(const App& app) {
    return app.store.IoDirection == Direction::Read && app.store.IoOperationCode >= kIoBookingTmp &&
           app.store.IoOperationCode <= kIoPropertyDrive;
}

enum class Reaction { Warn, Retry, Skip };

}  // namespace

void errHandler(App& app, const std::function<void()>& statement) {
    for (;;) {
        int code = 0;
        try {
            statement();
            return;
        } catch (const Failure& failure) {
            code = failure.code;
        } catch (const std::bad_alloc&) {
            code = platform::codeFor(platform::Problem::OutOfMemory);
        }
        errMessage(app, code);
        if (app.store.RetryFlag) continue;
        if (app.store.ResumeNextFlag) return;
        throw platform::AbandonAction{};
    }
}

void errMessage(App& app, int code) {
    app.store.RetryFlag = false;
    app.store.ResumeNextFlag = false;
    std::string& text = app.shared.MessageText;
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
        text = readingACopy(app)
                   ? "You are attempting to restore from non-existant files or you are improperly set up."
                   : kBadNameSecond;
        break;
    case kFileNotFound: reaction = Reaction::Skip; break;
    case kDeviceIoError: ioErrMessage(app); break;
    case kDiskFull: text = "Disk full"; break;
    case kBadRecordNumber: text = "Bad record number.  Halt the application and call technical support."; break;
    case kBadFileName:
        text = readingACopy(app) ? "Hard drive backup created by first booking save." : kBadNameSecond;
        break;
    case kUnrecoveredJournal:
        text = "The data files could not be put back as they were before an interrupted action.  "
               "Nothing more will be changed.  Contact Technical Support.";
        break;
    case kDiskNotReady:
        text = "Disk not in drive.";
        reaction = Reaction::Retry;
        break;
    default:
        text = "Error " + signedText(code) +
               ".   Your last command did not complete.  Return to screen through the OPTIONS menu and "
               "repeat the process.";
        break;
    }
    switch (reaction) {
    case Reaction::Warn: warnBox(app, text); break;  // which closes all files
    case Reaction::Retry:
        askRetry(app);
        app.store.RetryFlag = !app.shared.ErrorFlag;
        break;
    case Reaction::Skip: app.store.ResumeNextFlag = true; break;
    }
}

void ioErrMessage(App& app) {
    const int code = app.store.IoOperationCode;
    if (code < kIoBooking || code > kIoPropertyDrive) {
        app.shared.MessageText = "Undetermined I/O error";
        return;
    }
    const bool reading = app.store.IoDirection == Direction::Read;
    const DataFile& file = kDataFiles[static_cast<std::size_t>((code - 1) % 5)];
    std::string where;
    if (code >= kIoBookingDrive) {
        // The floppy reading texts have no full stop.
        where = std::string(file.name) + " - floppy drive" + (reading ? "" : ".");
    } else {
        where = std::string(code >= kIoBookingTmp ? file.copyName : file.name) + " - hard drive.";
    }
    app.shared.MessageText =
        std::string("I/O error ") + (reading ? "reading " : "writing ") + where + "  Record error and contact technical support.";
}

void warnBox(App& app, const std::string& text) {
    app.dialogs.message(text, "WARNING", false);
    closeAll(app);
}

void askRetry(App& app) {
    app.shared.ErrorFlag = false;
    if (!app.dialogs.message(app.shared.MessageText, "ERROR", true)) app.shared.ErrorFlag = true;
}
