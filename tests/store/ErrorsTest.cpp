/*
 * Checks how a failure code becomes a message, a kind of box and a decision to retry, skip or
 * abandon. The text depends on state in app.store as well as on the code, so tests set the
 * operation code, direction or file name before they trigger a failure. Some tests call the
 * message functions directly, while others inject faults and go through errHandler, the file and
 * printer calls or a whole action. The expected box and its answer are queued before the step that
 * shows it.
 */
#include <gtest/gtest.h>

#include "platform/Services.h"
#include "shell/Shell.h"
#include "store/Channels.h"
#include "store/Errors.h"
#include "store/Print.h"
#include "support/TestApp.h"

namespace {

// Follows "Error  " and the number for codes that have no wording of their own, such as 5 and 62.
// Code 70 adds a further sentence naming the file when it is known.
const std::string kGeneralTail =
    ".   Your last command did not complete.  Return to screen through the OPTIONS menu and repeat the process.";
const std::string kBadName = "Bad file name.  Check your files... correct floppy?...Do a restore?";
// Starts with two spaces because it is joined straight onto the text that names the file.
// "Undetermined I/O error" comes without it.
const std::string kRecordError = "  Record error and contact technical support.";

// GoogleTest builds a new fixture for each test, so faults, queued answers and store state do not
// carry over. The reference app points into t, so t has to be declared first.
struct Errors : ::testing::Test {
    TestApp t;
    App& app = t.app;
};

// Warning is titled "WARNING" and offers OK alone, Retry is titled "ERROR" and offers OK and
// Cancel, and None means that the failure is passed over without a box.
enum class Box { Warning, Retry, None };

// What showFailure answers when its box, if it shows one, gets OK.
Answer answerAtOk(Box box) {
    switch (box) {
    case Box::Retry: return Answer::Retry;
    case Box::None: return Answer::Skip;
    case Box::Warning: break;
    }
    // OK on a warning merely acknowledges it: the action is still given up.
    return Answer::Abandon;
}

struct MessageCase {
    int code;
    // 1 to 5 stand for the .DAT files on the hard drive, 6 to 10 for the .TMP files and 11 to 15
    // for the .DAT files on the floppy, each group in the order BOOKING, EVENT, ROOMSCHD,
    // ROOMDSCR, PROPARAY. So 12 is EVENT.DAT on the floppy; 0 names no file.
    std::int16_t ioCode;
    Direction direction;
    std::string text;
    Box box;
    std::string file = {};  // the entry the failure names
};

TEST_F(Errors, MessageTable) {
    // Codes 52 and 64 depend on the operation too. Code 52 gives the restore message when reading
    // with 6, 7 or 15, but kBadName when writing with 6 or reading with 5. Code 64 gives the
    // backup message when reading with 6 or 15, and kBadName in its other two rows.
    const MessageCase cases[] = {
        {7, 0, Direction::None, "Out of Memory", Box::Warning},
        {24, 0, Direction::None, "Device Time Out", Box::Warning},
        {25, 0, Direction::None, "Device fault.  Check that your printer is on line if attempting to print.",
         Box::Retry},
        {27, 0, Direction::None, "Out of Paper", Box::Retry},
        {51, 0, Direction::None, "Internal Error", Box::Warning},
        {52, 6, Direction::Read, "You are attempting to restore from non-existant files or you are improperly set up.",
         Box::Warning},
        {52, 15, Direction::Read, "You are attempting to restore from non-existant files or you are improperly set up.",
         Box::Warning},
        {52, 7, Direction::Read, "You are attempting to restore from non-existant files or you are improperly set up.",
         Box::Warning},
        {52, 6, Direction::Write, kBadName, Box::Warning},
        {52, 5, Direction::Read, kBadName, Box::Warning},
        {53, 1, Direction::Read, "", Box::None},
        {57, 1, Direction::Write, "I/O error writing BOOKING.DAT - hard drive." + kRecordError, Box::Warning},
        {57, 0, Direction::Read, "Undetermined I/O error", Box::Warning},
        {61, 0, Direction::None, "Disk full", Box::Warning},
        {62, 0, Direction::None, "Error  62" + kGeneralTail, Box::Warning},
        {63, 0, Direction::None, "Bad record number.  Halt the application and call technical support.", Box::Warning},
        {64, 6, Direction::Read, "Hard drive backup created by first booking save.", Box::Warning},
        {64, 15, Direction::Read, "Hard drive backup created by first booking save.", Box::Warning},
        {64, 11, Direction::Write, kBadName, Box::Warning},
        {64, 0, Direction::None, kBadName, Box::Warning},
        {70, 0, Direction::None, "Error  70" + kGeneralTail, Box::Warning},
        {70, 2, Direction::Write, "Error  70" + kGeneralTail + "  Access to EVENT.DAT was refused.", Box::Warning},
        {70, 7, Direction::Read, "Error  70" + kGeneralTail + "  Access to EVENT.TMP was refused.", Box::Warning},
        {70, 12, Direction::Write,
         "Error  70" + kGeneralTail + "  Access to EVENT.DAT on the floppy drive was refused.", Box::Warning},
        {70, 0, Direction::None, "Error  70" + kGeneralTail + "  Access to TALVERO.LCK was refused.", Box::Warning,
         "TALVERO.LCK"},
        {122, 0, Direction::None,
         "TALVERO.JNL names files that are not this program's, and it has not been used.  Nothing more will be "
         "changed.  Contact Technical Support.",
         Box::Warning, "TALVERO.JNL"},
        {123, 0, Direction::None,
         "EVENT.DAT is not a regular file, and it has not been used.  Contact Technical Support.", Box::Warning,
         "EVENT.DAT"},
        {124, 0, Direction::None,
         "BOOKING.DAT is larger than a data file can be, and it has not been read.  Contact Technical Support.",
         Box::Warning, "BOOKING.DAT"},
        {71, 0, Direction::None, "Disk not in drive.", Box::Retry},
        {5, 0, Direction::None, "Error  5" + kGeneralTail, Box::Warning},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        app.store.ioOperationCode = c.ioCode;
        app.store.ioDirection = c.direction;
        if (c.box == Box::Warning) t.dialogs.expect(c.text, "WARNING", true);
        if (c.box == Box::Retry) t.dialogs.expect(c.text, "ERROR", true);
        // Empties the record of boxes from earlier rows, so that the size check below counts this
        // row's box alone.
        t.dialogs.clearShown();
        // Assigned on every row, even when empty, so that a name such as TALVERO.LCK does not leak
        // into the message of the next row.
        app.store.failedFile = c.file;
        // The report is built after the three store fields are set, because its text draws on
        // them.
        EXPECT_EQ(showFailure(app, failureReport(app, c.code)), answerAtOk(c.box));
        EXPECT_TRUE(t.dialogs.done());
        if (c.box != Box::None) {
            ASSERT_EQ(t.dialogs.shown().size(), 1u);
            EXPECT_EQ(t.dialogs.shown()[0].okCancel, c.box == Box::Retry);
        } else {
            EXPECT_TRUE(t.dialogs.shown().empty());
        }
    }
}

// A lock file this clerk's account may not open is named; the action goes
// no further.
TEST_F(Errors, ARefusedLockFileIsNamed) {
    // With no operation under way, the file name in the message has to come from the failure
    // itself.
    app.store.ioOperationCode = 0;
    t.dialogs.expect("Error  70" + kGeneralTail + "  Access to TALVERO.LCK was refused.", "WARNING", true);
    EXPECT_THROW(errHandler(app, [] { throw platform::Failure(70, "opening", "TALVERO.LCK"); }),
                 platform::AbandonAction);
    EXPECT_TRUE(t.dialogs.done());
}

TEST_F(Errors, IoMessagesForEveryFileAndDirection) {
    // The comparison is exact, down to the full stops: the floppy texts for reading end without
    // one, those for writing with one.
    const char* reading[] = {
        "I/O error reading BOOKING.DAT - hard drive.",   "I/O error reading EVENT.DAT - hard drive.",
        "I/O error reading ROOMSCHD.DAT - hard drive.",  "I/O error reading ROOMDSCR.DAT - hard drive.",
        "I/O error reading PROPARAY.DAT - hard drive.",  "I/O error reading BOOKING.TMP - hard drive.",
        "I/O error reading EVENT.TMP - hard drive.",     "I/O error reading ROOMSCHD.TMP - hard drive.",
        "I/O error reading ROOMDSCR.TMP - hard drive.",  "I/O error reading PROPARAY.TMP - hard drive.",
        "I/O error reading BOOKING.DAT - floppy drive",  "I/O error reading EVENT.DAT - floppy drive",
        "I/O error reading ROOMSCHD.DAT - floppy drive", "I/O error reading ROOMDSCR.DAT - floppy drive",
        "I/O error reading PROPARAY.DAT - floppy drive",
    };
    const char* writing[] = {
        "I/O error writing BOOKING.DAT - hard drive.",    "I/O error writing EVENT.DAT - hard drive.",
        "I/O error writing ROOMSCHD.DAT - hard drive.",   "I/O error writing ROOMDSCR.DAT - hard drive.",
        "I/O error writing PROPARAY.DAT - hard drive.",   "I/O error writing BOOKING.TMP - hard drive.",
        "I/O error writing EVENT.TMP - hard drive.",      "I/O error writing ROOMSCHD.TMP - hard drive.",
        "I/O error writing ROOMDSCR.TMP - hard drive.",   "I/O error writing PROPARAY.TMP - hard drive.",
        "I/O error writing BOOKING.DAT - floppy drive.",  "I/O error writing EVENT.DAT - floppy drive.",
        "I/O error writing ROOMSCHD.DAT - floppy drive.", "I/O error writing ROOMDSCR.DAT - floppy drive.",
        "I/O error writing PROPARAY.DAT - floppy drive.",
    };
    // Codes start at 1 and the arrays at 0, so code 7 is checked against reading[6], EVENT.TMP.
    for (int code = 1; code <= 15; ++code) {
        app.store.ioOperationCode = static_cast<std::int16_t>(code);
        app.store.ioDirection = Direction::Read;
        EXPECT_EQ(ioErrorText(app), reading[code - 1] + kRecordError);
        app.store.ioDirection = Direction::Write;
        EXPECT_EQ(ioErrorText(app), writing[code - 1] + kRecordError);
    }
    // The values just outside 1 to 15, and a negative one, must give the general text and not
    // index past a table.
    for (int code : {0, 16, -1}) {
        app.store.ioOperationCode = static_cast<std::int16_t>(code);
        EXPECT_EQ(ioErrorText(app), "Undetermined I/O error");
    }
}

TEST_F(Errors, AskRetryAndWarnBox) {
    // The last argument of expect is the answer given: false is Cancel, true is OK.
    t.dialogs.expect("Disk not in drive.", "ERROR", false);
    EXPECT_FALSE(askRetry(app, "Disk not in drive."));
    t.dialogs.expect("Disk not in drive.", "ERROR", true);
    EXPECT_TRUE(askRetry(app, "Disk not in drive."));

    // Opens a channel so that there is something for warnBox to close.
    openFile(app, kBookingIn);
    t.dialogs.expect("Room size is required", "WARNING", true);
    warnBox(app, "Room size is required");
    EXPECT_FALSE(t.dialogs.shown().back().okCancel);
    // The box closed every file.
    t.dialogs.expect(kBadName, "WARNING", true);
    // On the closed channel endOfFile has no answer to return: it shows the bad file name box and
    // abandons.
    EXPECT_THROW(endOfFile(app, kBookingIn), platform::AbandonAction);
}

TEST_F(Errors, RetrySucceedsOnTheSecondTry) {
    // 5 letters and 58 spaces make 63 bytes, one whole booking record.
    t.writeFile("BOOKING.DAT", "SMITH" + std::string(58, ' '));
    app.store.ioOperationCode = kIoBooking;
    openFile(app, kBookingIn);
    // Set after openFile, so that the single failure strikes the read and not the open.
    t.faults.failFileTimes("BOOKING.DAT", 71, 1);
    t.dialogs.expect("Disk not in drive.", "ERROR", true);
    const BookingRecord read = readBooking(app, 1);
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_EQ(read.LastName.str().substr(0, 5), "SMITH");
    // The retry box must leave the channel open, unlike warnBox; on a closed one this call would
    // abandon.
    EXPECT_FALSE(endOfFile(app, kBookingIn));
}

TEST_F(Errors, SkipGoesOnWithTheNextStatement) {
    std::vector<std::string> ran;
    // Code 53 is answered with Skip, so errHandler swallows the failure and returns false. It
    // returns true when the action runs to its end.
    EXPECT_FALSE(errHandler(app, [&] {
        ran.push_back("first");
        throw platform::Failure(53, "missing");
    }));
    EXPECT_TRUE(errHandler(app, [&] { ran.push_back("second"); }));
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(t.dialogs.shown().empty());
}

TEST_F(Errors, OutOfMemoryIsCode7) {
    t.dialogs.expect("Out of Memory", "WARNING", true);
    // std::bad_alloc carries no code of its own; errHandler has to turn it into 7 to find the
    // message.
    EXPECT_THROW(errHandler(app, [] { throw std::bad_alloc(); }), platform::AbandonAction);
}

// An abandoned action ends at once, brings the opening screen to the front
// and leaves the other screens as they were.
TEST_F(Errors, AbandonReturnsToTheOpeningScreen) {
    Mdir001_Load(app);
    // Puts another screen in front, so that the check at the end proves that the opening screen
    // was brought back.
    t.desktop.show(app.statsScreen);
    t.faults.failFile("BOOKING.DAT", 57);
    app.store.ioOperationCode = kIoBooking;
    t.dialogs.expect("I/O error writing BOOKING.DAT - hard drive." + kRecordError, "WARNING", true);
    // Stays false if the exception leaves the lambda at the failed write, before the statement
    // that follows it.
    bool after = false;
    t.act([&] {
        openFile(app, kBookingOut);
        writeRecord(app, 1, BookingRecord{});
        after = true;
    });
    EXPECT_FALSE(after);
    EXPECT_TRUE(t.desktop.isFront(app.openingScreen));
    EXPECT_TRUE(t.dialogs.done());
}

TEST_F(Errors, CancelledRetryAbandons) {
    Mdir001_Load(app);
    t.desktop.show(app.statsScreen);
    // failFile sets no count, unlike failFileTimes; here Cancel ends the attempts.
    t.faults.failFile("PRINTER", 25);
    t.dialogs.expect("Device fault.  Check that your printer is on line if attempting to print.", "ERROR", false);
    t.act([&] { printText(app, "line\r\n"); });
    EXPECT_TRUE(t.desktop.isFront(app.openingScreen));
    EXPECT_EQ(t.printed(), "");
}

TEST_F(Errors, PrinterOffLineRetriesTheSameText) {
    t.faults.failFileTimes("PRINTER", 25, 1);
    t.dialogs.expect("Device fault.  Check that your printer is on line if attempting to print.", "ERROR", true);
    printText(app, "Room 101\r\n");
    printText(app, "end\r\n");
    // The refused text appears once and before the next one: the retry neither loses nor doubles
    // it.
    EXPECT_EQ(t.printed(), "Room 101\r\nend\r\n");
}

}  // namespace
