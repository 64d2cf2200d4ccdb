// Every user action that writes data, stopped dead at each change it makes
// on disk in turn, the way a crash or a power cut stops it: the run is a
// child process that ends at once (no destructor, no flush). An export
// before any recovery shows the events as before the action or as after
// one of its transactions; a new run on the same directory then finds the
// files exactly so, nothing left beside them, every link whole, and the
// next reservation is made.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backup/DriveFixture.h"
#include "booking/Booking.h"
#include "export/Export.h"
#include "platform/Faults.h"
#include "shell/Shell.h"
#include "store/WritingActions.h"
#include "support/Links.h"

namespace {

using namespace writing;

// A new reservation for NEWMAN in room 101, on a day nobody has booked.
void bookAnotherDay(Rig& r) {
    r.t.act([&] { Mdir001_Load(r.app); });
    findRoom(r, "19950630");
    r.app.bookingScreen.txtContactBk.setText("NEWMAN");
    r.t.act([&] { cmdSaveBk_Click(r.app); });
}

// The events of a data directory as the export writes them (CSV), with
// what it said on standard error.
std::string exported(const fs::path& data, std::string* told = nullptr) {
    std::ostringstream out;
    std::ostringstream err;
    exporter::Options csv;
    exporter::runExport(csv, data, out, err);
    if (told) *told = err.str();
    return out.str();
}

// The export of the data directory's files of `state`.
std::string exported(const Files& state) {
    TempDir data;
    for (const auto& [name, bytes] : state) {
        if (!Rig::onDisk(name)) writeBytes(data.path() / name, bytes);
    }
    return exported(data.path());
}

// Runs the action in a child that stops dead at change n; true when the
// child ran the action to its end instead.
bool runStoppingAt(const Action& a, const fs::path& data, const fs::path& disk, int n) {
    const pid_t child = ::fork();
    if (child == 0) {
        int status = 1;
        try {
            Rig r(a.today, data, disk);
            a.prepare(r);
            r.t.faults.crashAtChange(n);
            a.act(r);
            status = 0;
        } catch (...) {
        }
        ::_exit(status);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class Crash : public ::testing::TestWithParam<Action> {};

TEST_P(Crash, AStopAtAnyChangeLeavesTheFilesAsBeforeOrAsAfter) {
    const Action& a = GetParam();

    // Undisturbed: the files after each transaction, and how many changes.
    Rig clean(a.today, a.files);
    a.prepare(clean);
    std::vector<Files> states{clean.files()};
    clean.t.files.onCommit = [&] { states.push_back(clean.files()); };
    const int first = clean.t.faults.changes();
    a.act(clean);
    clean.t.files.onCommit = nullptr;
    const int changes = clean.t.faults.changes() - first;
    ASSERT_FALSE(clean.abandoned);
    ASSERT_GT(changes, 0);
    std::vector<std::string> exports;
    for (const Files& state : states) exports.push_back(exported(state));

    for (int n = 1; n <= changes; ++n) {
        SCOPED_TRACE("stopped at change " + std::to_string(n) + " of " + std::to_string(changes));
        TempDir data;
        TempDir disk;
        for (const auto& [name, bytes] : a.files) {
            writeBytes((Rig::onDisk(name) ? disk.path() : data.path()) / Rig::plain(name), bytes);
        }
        ASSERT_FALSE(runStoppingAt(a, data.path(), disk.path(), n)) << "the action never reached that change";

        // Before any recovery, the export undoes the stopped change in memory.
        std::string told;
        const std::string shown = exported(data.path(), &told);
        EXPECT_NE(std::find(exports.begin(), exports.end(), shown), exports.end())
            << "the export shows neither the files before the action nor after one of its transactions (" << told
            << ")";

        Rig next(a.today, data.path(), disk.path());
        next.start();
        EXPECT_FALSE(next.abandoned) << "the recovery failed";
        const Files now = next.files();
        bool between = false;
        for (const Files& state : states) between |= sameFiles(state, now);
        EXPECT_TRUE(between) << "not as before the action, nor as after one of its transactions: "
                             << sameFiles(states.front(), now).message();
        EXPECT_TRUE(linksWhole(data.path()));

        bookAnotherDay(next);
        EXPECT_EQ(next.app.bookingScreen.txtComment.text(), "THE RESERVATION IS MADE.");
        EXPECT_TRUE(linksWhole(data.path()));
        if (HasFailure()) return;  // one broken run tells it all
    }
}

// A clerk stopped in the middle of a reservation leaves its half hours
// written and its journal hot; another clerk's SAVE of the same half hours,
// found before, rolls that back before it reads the schedule, and books them.
TEST(CrashOfAnotherClerk, IsRolledBackBeforeASaveReadsTheSchedule) {
    const std::vector<Action> all = actions();
    const Action& save =
        *std::find_if(all.begin(), all.end(), [](const Action& a) { return a.name == "BookingSaveNewBooking"; });
    TempDir data;
    TempDir disk;
    for (const auto& [name, bytes] : save.files) writeBytes(data.path() / name, bytes);
    Rig waiting(save.today, data.path(), disk.path());
    waiting.start();
    save.prepare(waiting);

    const pid_t other = ::fork();
    if (other == 0) {
        Rig r(save.today, data.path(), disk.path());
        save.prepare(r);
        // Stopped at the commit record of its first journal: the files written.
        int journalWrites = 0;
        r.t.faults.onChange = [&](const std::string& what) {
            if (what.starts_with("writing ") && what.ends_with("TALVERO.JNL") && ++journalWrites == 2)
                ::_exit(platform::Faults::kCrashStatus);
        };
        save.act(r);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(other, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), platform::Faults::kCrashStatus);

    save.act(waiting);
    EXPECT_EQ(waiting.app.bookingScreen.txtComment.text(), "THE RESERVATION IS MADE.");
    EXPECT_TRUE(linksWhole(data.path()));
}

INSTANTIATE_TEST_SUITE_P(EveryWritingAction, Crash, ::testing::ValuesIn(actions()),
                         [](const ::testing::TestParamInfo<Action>& info) { return info.param.name; });

}  // namespace
