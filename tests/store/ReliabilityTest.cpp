// Every user action that writes data, run once undisturbed to count its file
// operations, then once for each of them failing in turn: a disk error (57)
// at any operation, a full disk (61) at any write. Every box is answered
// with OK. After each run the failure has been reported, the action was
// abandoned to the opening screen, the files are whole, and they are exactly
// as they were before the action or after one of its transactions (a save
// and its safety copy are two): nothing half-done is left, nothing else
// moved. A missing disk (71) at any operation, answered OK, retries it: the
// action then ends as the undisturbed run did.
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "booking/Reservation.h"
#include "store/WritingActions.h"
#include "ui/Desktop.h"

namespace {

using namespace writing;
using platform::Operation;

// The error box a disk error at this operation must show.
std::vector<std::string> diskErrorTexts(const std::string& name, Operation op) {
    const bool floppy = name.size() > 2 && name[1] == ':';
    const std::string file = floppy ? name.substr(name.find_first_not_of('\\', 2)) : name;
    auto text = [&](bool reading) {
        return std::string("I/O error ") + (reading ? "reading " : "writing ") + file + " - " +
               (floppy ? (reading ? "floppy drive" : "floppy drive.") : "hard drive.") +
               "  Record error and contact technical support.";
    };
    if (op == Operation::Read) return {text(true)};
    if (op == Operation::Write) return {text(false)};
    return {text(true), text(false)};
}

// The safety copy's files, or every other file.
Files copiesOf(const Files& files, bool copies = true) {
    Files out;
    for (const auto& [name, bytes] : files) {
        if (name.ends_with(".TMP") == copies) out.emplace(name, bytes);
    }
    return out;
}
Files dataFilesOf(const Files& files) { return copiesOf(files, false); }

std::string kindOf(Operation op) {
    switch (op) {
    case Operation::Open: return "open";
    case Operation::Read: return "read";
    case Operation::Write: return "write";
    case Operation::Remove: return "delete";
    case Operation::Print: return "print";
    }
    return "?";
}

// Checks that hold after any run, disturbed or not.
void expectSound(const Action& a, Rig& r, const Files& start, const Files& now, bool done) {
    expectWhole(now);
    for (const auto& [name, bytes] : start) {
        if (!a.touches.count(name)) {
            EXPECT_EQ(bytesOr(now, name), bytes) << name << " has nothing to do with it";
        }
    }
    for (const auto& [name, bytes] : now) {
        if (!a.touches.count(name)) {
            EXPECT_TRUE(start.count(name)) << name << " was made by it";
        }
    }
    if (!done) {
        EXPECT_TRUE(r.t.desktop.isFront(r.app.openingScreen)) << "abandoned, but the opening screen is not in front";
    }
    a.after(r, done);
}

constexpr int kDiskError = 57;  // abandons
constexpr int kDiskFull = 61;   // abandons; only writes fill a disk
constexpr int kNoDisk = 71;     // asks; OK retries the failing operation

class Reliability : public ::testing::TestWithParam<Action> {};

TEST_P(Reliability, AFailureAtAnyOperationIsReportedAndLosesNothing) {
    const Action& a = GetParam();

    // Undisturbed, keeping the files as they are before each operation.
    Rig clean(a.today, a.files);
    a.prepare(clean);
    const Files start = clean.files();
    std::vector<std::pair<std::string, Operation>> ops;
    clean.t.faults.onOperation = [&](int, const std::string& name, Operation op) { ops.emplace_back(name, op); };
    // The files as each transaction of the action left them.
    std::vector<Files> committed{start};
    clean.t.files.onCommit = [&] { committed.push_back(clean.files()); };
    const std::size_t shownBefore = clean.dialogs.shown.size();
    a.act(clean);
    clean.t.faults.onOperation = nullptr;
    clean.t.files.onCommit = nullptr;
    const Files finished = clean.files();
    ASSERT_FALSE(clean.abandoned);
    ASSERT_FALSE(ops.empty());
    for (std::size_t i = shownBefore; i < clean.dialogs.shown.size(); ++i) {
        const ShownBox& box = clean.dialogs.shown[i];
        EXPECT_TRUE(box.title != "WARNING" && box.title != "ERROR") << "undisturbed run warns: " << box.text;
    }
    expectSound(a, clean, start, finished, true);
    ASSERT_FALSE(HasFailure()) << "the undisturbed run is wrong already";

    for (const int code : {kDiskError, kDiskFull, kNoDisk}) {
        for (std::size_t n = 1; n <= ops.size(); ++n) {
            const auto& [file, op] = ops[n - 1];
            if (code == kDiskFull && op != Operation::Write) continue;
            SCOPED_TRACE("error " + std::to_string(code) + " at operation " + std::to_string(n) + " of " +
                         std::to_string(ops.size()) + ": " + kindOf(op) + " " + file);
            Rig r(a.today, a.files);
            a.prepare(r);
            ASSERT_TRUE(sameFiles(start, r.files()));
            platform::Faults& faults = r.t.faults;
            const int first = faults.operations();
            // A retry runs the locked part again from its first read.
            const int limit = 2 * static_cast<int>(ops.size()) + 50;
            faults.onOperation = [&](int number, const std::string&, Operation) {
                if (number - first > limit) throw std::runtime_error("the action does not end");
            };
            faults.failNth(static_cast<int>(n), code);
            const std::size_t shown = r.dialogs.shown.size();
            EXPECT_NO_THROW(a.act(r));
            faults.onOperation = nullptr;

            const bool retried = code == kNoDisk;
            std::vector<std::string> wanted{"Disk not in drive."};
            if (code == kDiskError) wanted = diskErrorTexts(file, op);
            if (code == kDiskFull) wanted = {"Disk full"};
            bool reported = false;
            // The safety copy of a reservation made fails without taking it back.
            bool copyOnlyFailed = false;
            for (std::size_t i = shown; i < r.dialogs.shown.size(); ++i) {
                const ShownBox& box = r.dialogs.shown[i];
                for (const std::string& text : wanted) {
                    const bool title = box.title == (retried ? "ERROR" : "WARNING");
                    reported |= title && box.text == text;
                    if (title && box.text == text + kCopyNotMade) reported = copyOnlyFailed = true;
                }
            }
            EXPECT_TRUE(reported) << "no box with: " << wanted.front();

            const Files now = r.files();
            const bool done = !r.abandoned;
            expectSound(a, r, start, now, done);
            if (retried) {
                EXPECT_TRUE(done) << "OK at the retry question must go on";
            }
            if (copyOnlyFailed) {
                EXPECT_TRUE(done) << "a reservation made must not be abandoned for its safety copy";
                EXPECT_TRUE(sameFiles(dataFilesOf(finished), dataFilesOf(now))) << "the reservation is not all there";
                EXPECT_TRUE(sameFiles(copiesOf(start), copiesOf(now))) << "a safety copy in part";
            } else if (done) {
                EXPECT_TRUE(sameFiles(finished, now)) << "went on past the failure";
            } else {
                bool between = false;
                for (const Files& state : committed) between |= sameFiles(state, now);
                EXPECT_TRUE(between) << "not as before the action, nor as after one of its transactions: "
                                     << sameFiles(start, now).message();
            }
            if (HasFailure()) return;  // one broken run tells it all
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWritingAction, Reliability, ::testing::ValuesIn(actions()),
                         [](const ::testing::TestParamInfo<Action>& info) { return info.param.name; });

}  // namespace
