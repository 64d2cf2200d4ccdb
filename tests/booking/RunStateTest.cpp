// A save abandoned by a failure takes back what it changed of the run state
// as well as of the files: the next save behaves as if it had never begun.
#include <string>

#include <gtest/gtest.h>

#include "BookingFixture.h"
#include "support/Links.h"

namespace {

using namespace bk;

struct RunState : ::testing::Test, Screen {
    void SetUp() override { open(); }
    // Set once the fault has been armed. It limits the fault to one write and lets a test check
    // that this write was reached.
    bool failed = false;
    // The first write of the file fails with a full disk.
    void failFirstWriteOf(const std::string& file) {
        failed = false;
        // The hook outlives this call, so it keeps its own copy of the file name. It has to be
        // removed after the save.
        t.faults.onOperation = [this, file](int, const std::string& name, platform::Operation op) {
            if (failed || name != file || op != platform::Operation::Write) return;
            failed = true;
            t.faults.failNth(0, 61);
        };
    }
    void bookWithTheEventWriteFailing(const Request& r) {
        failFirstWriteOf("EVENT.DAT");
        t.dialogs.expect("Disk full", "WARNING", true);
        book(r);
        t.faults.onOperation = nullptr;
        EXPECT_TRUE(failed);
        EXPECT_TRUE(t.dialogs.done());
        // A failure during the save leads back to the opening screen, so the booking screen is set
        // up again before the next request.
        EXPECT_TRUE(t.desktop.isFront(app.openingScreen));
        t.act([&] { setUpBookingScreen(app); });
    }
};

Request on(const std::string& name, const std::string& date) {
    Request r;
    r.name = name;
    r.date = date;
    return r;
}

TEST_F(RunState, AFailedSaveForAnotherPersonLeavesNoTraceInTheNextOne) {
    bookOk(on("SMITH", "19950620"));
    const auto before = allFiles();
    bookWithTheEventWriteFailing(on("JONES", "19950621"));
    EXPECT_EQ(allFiles(), before);
    bookOk(on("JONES", "19950622"));
    // Two records of 63 bytes make 126. JONES gets booking record 2 and first event 2, the numbers
    // the failed save would have used.
    EXPECT_EQ(t.fileBytes("BOOKING.DAT").substr(0, 126), booking("SMITH", "JB", "", "19950614", "555-1234", 1, 1) +
                                                             booking("JONES", "JB", "", "19950614", "555-1234", 2, 1));
    EXPECT_TRUE(linksWhole(t.dir.path()));
}

TEST_F(RunState, AFailedExtensionThenAnotherKeepsTheChainTrue) {
    bookOk(on("SMITH", "19950620"));
    bookWithTheEventWriteFailing(on("SMITH", "19950621"));
    bookOk(on("SMITH", "19950622"));
    // The count is 2 and event 1 leads to the event of 22 June. Run state left over from the
    // failed save could give a count of 3 or a link to an event that was taken back.
    EXPECT_EQ(t.fileBytes("BOOKING.DAT"), booking("SMITH", "JB", "", "19950614", "555-1234", 1, 2));
    EXPECT_EQ(t.fileBytes("EVENT.DAT"), event(1, 2, 1, "101", "19950620", "09:00a", "10:00a", 1) +
                                            event(1, 0, 2, "101", "19950622", "09:00a", "10:00a", 2));
    EXPECT_TRUE(linksWhole(t.dir.path()));
}

TEST_F(RunState, AFailedSaveOverTheEventLimitDoesNotTakeBackTheNextOne) {
    const FullBooking full = fullBooking();
    full.write(t);
    full.madeInThisRun(app);
    t.dialogs.expect("The application is limited to 1000 events per booking.", "WARNING", true);
    // The limit warning comes before this failure, so the save stops with tooManyEvents already
    // raised and no deletion confirmed. If the flag stayed set, the JONES booking below would be
    // taken back.
    failFirstWriteOf("ROOMSCHD.DAT");
    t.dialogs.expect("Disk full", "WARNING", true);
    book(on("SMITH", full.dates[995]));
    t.faults.onOperation = nullptr;
    EXPECT_TRUE(failed);
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_FALSE(app.booking.tooManyEvents);

    t.act([&] { setUpBookingScreen(app); });
    bookOk(on("JONES", full.dates[995]));
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_TRUE(linksWhole(t.dir.path()));
}

}  // namespace
