// Every user action that writes data, run once undisturbed to count its file
// operations, then once for each of them failing in turn: a disk error (57)
// at any operation, a full disk (61) at any write. Every box is answered
// with OK. After each run the failure has been reported, the action was
// abandoned to the opening screen, the files are whole, and they are exactly
// as they were before the action or after one of its transactions (a save
// and its safety copy are two): nothing half-done is left, nothing else
// moved. A missing disk (71) at any operation, answered OK, retries it: the
// action then ends as the undisturbed run did.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "backup/DriveFixture.h"
#include "backup/Fixture.h"
#include "booking/Booking.h"
#include "rooms/Rooms.h"
#include "shell/MainMenu.h"
#include "shell/Shell.h"
#include "support/AnsweringDialogs.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;
using platform::Operation;

// Bytes by file: "EVENT.DAT" in the data directory, "a:EVENT.DAT" on drive a.
using Files = std::map<std::string, std::string>;

// One fresh run: the files of an action on disk and the app over them.
struct Rig {
    AnsweringDialogs dialogs;
    TestApp t;
    App& app = t.app;
    TempDir disk;
    bool abandoned = false;

    Rig(const std::string& today, const Files& files) : t(today, &dialogs) {
        t.files.setDrive('a', disk.path());
        for (const auto& [name, bytes] : files) drive::writeIn(dirOf(name), plain(name), bytes);
        auto home = t.desktop.onAbandon;
        t.desktop.onAbandon = [this, home] {
            abandoned = true;
            home();
        };
    }
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    static bool onDisk(const std::string& name) { return name.rfind("a:", 0) == 0; }
    static std::string plain(const std::string& name) { return onDisk(name) ? name.substr(2) : name; }
    fs::path dirOf(const std::string& name) const { return onDisk(name) ? disk.path() : t.dir.path(); }

    Files files() const {
        Files out;
        for (const auto& entry : fs::directory_iterator(t.dir.path())) {
            const std::string name = entry.path().filename().string();
            if (name != "printer.out") out[name] = drive::bytesIn(t.dir.path(), name);
        }
        for (const auto& entry : fs::directory_iterator(disk.path())) {
            const std::string name = entry.path().filename().string();
            out["a:" + name] = drive::bytesIn(disk.path(), name);
        }
        return out;
    }
};

// The five data files.
const std::vector<std::string> kCopyOrder{"EVENT.DAT", "BOOKING.DAT", "ROOMSCHD.DAT", "ROOMDSCR.DAT",
                                          "PROPARAY.DAT"};

int recordLength(const std::string& name) {
    const std::string base = Rig::plain(name).substr(0, Rig::plain(name).find('.'));
    if (base == "EVENT") return 43;
    if (base == "BOOKING") return 63;
    if (base == "ROOMSCHD") return 354;
    if (base == "ROOMDSCR") return 130;
    return 0;  // the property file: text lines
}

// A record file holds whole records; a property file whole quoted lines.
void expectWhole(const Files& files) {
    static const std::regex kLines("(\"[^\"\r\n]{20}\"\r\n)*");
    for (const auto& [name, bytes] : files) {
        const int length = recordLength(name);
        if (length > 0) {
            EXPECT_EQ(bytes.size() % static_cast<std::size_t>(length), 0u) << name << " is cut inside a record";
        } else {
            EXPECT_TRUE(std::regex_match(bytes, kLines)) << name << " is cut inside a line";
        }
    }
}

std::string bytesOr(const Files& files, const std::string& name) {
    auto it = files.find(name);
    return it == files.end() ? "<missing>" : it->second;
}

// Names the files that differ and where, rather than printing them all.
::testing::AssertionResult sameFiles(const Files& want, const Files& got) {
    std::string diff;
    std::set<std::string> all;
    for (const auto& [name, bytes] : want) all.insert(name);
    for (const auto& [name, bytes] : got) all.insert(name);
    for (const std::string& name : all) {
        const std::string a = bytesOr(want, name);
        const std::string b = bytesOr(got, name);
        if (a == b) continue;
        std::size_t at = 0;
        while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
        diff += " " + name + " (" + std::to_string(b.size()) + " bytes, not " + std::to_string(a.size()) +
                "; first difference at byte " + std::to_string(at) + ")";
    }
    if (diff.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "files differ:" << diff;
}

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

struct Action {
    std::string name;
    Files files;                       // at the start, data directory and drive a
    std::function<void(Rig&)> prepare;  // the screen as the user has it before acting
    std::function<void(Rig&)> act;      // the action itself
    std::set<std::string> touches;      // the files it may change
    // What the screens and flags say afterwards; `done`: not abandoned.
    std::function<void(Rig&, bool done)> after = [](Rig&, bool) {};
    std::string today = "06-14-1995";
};

void PrintTo(const Action& a, std::ostream* os) { *os << a.name; }

// --- data ---

// JONES AK (booking 1) has events 1 and 3, BROWN C (booking 2) event 4;
// event 2, room record 2 and schedule record 3 are free.
Files data() {
    using namespace fixture;
    return {
        {"BOOKING.DAT", join({booking({"JONES", "AK", 1, 2}), booking({"BROWN", "C", 4, 1})})},
        {"EVENT.DAT", join({event({1, 3, 1, "101", "19950620", "10:00a", "11:00a", 1}), freeEvent(),
                            event({1, 0, 2, "102", "19950621", "01:30p", "03:00p", 2}),
                            event({2, 0, 1, "101", "19950620", "02:00p", "03:00p", 1})})},
        {"ROOMSCHD.DAT", join({schedule("101", "19950620", {{"10:00a", "11:00a", 1}, {"02:00p", "03:00p", 2}}),
                               schedule("102", "19950621", {{"01:30p", "03:00p", 1}}), freeSchedule()})},
        {"ROOMDSCR.DAT", join({room("101", "10", {"Projector"}), room("", ""), room("102", "20", {"Whiteboard"})})},
        {"PROPARAY.DAT", propertyLine("Projector") + propertyLine("Whiteboard")},
    };
}

// Another set of the five files: the copy a restore brings back.
Files with(Files files, const std::string& prefix, const std::string& ext) {
    for (const auto& [name, bytes] : drive::dataSet()) files[prefix + name.substr(0, name.find('.')) + ext] = bytes;
    return files;
}

// The five data files, in the data directory ("") or on drive a ("a:").
std::set<std::string> dataFiles(const std::string& where) {
    std::set<std::string> out;
    for (const std::string& name : kCopyOrder) out.insert(where + name);
    return out;
}

// --- driving the screens ---

void pick(ui::ComboBox& combo, const std::string& entry) {
    for (int i = 0; i < combo.count(); ++i) {
        if (combo.item(i) == entry) {
            combo.pick(i);
            return;
        }
    }
    throw std::runtime_error("no entry '" + entry + "' in " + combo.name);
}

// The booking screen filled in for SMITH JB and a room found for eight.
void findRoom(Rig& r, const std::string& date) {
    r.t.act([&] { mnuMakeBkng_Click(r.app); });
    Mkbkng& f = r.app.mkbkng;
    f.txtContactBk.setText("SMITH");
    f.txtInitsBk.setText("JB");
    f.txtPhoneNoBk.setText("555-1234");
    f.txtNotesBk.setText("board");
    f.txtRmSizeBk.setText("8");
    f.txtDateBk.setText(date);
    pick(f.comListTimeBk, "09:00a");
    pick(f.comListEtimeBk, "10:00a");
    pick(f.comListDurBk, "     ");
    r.t.act([&] { cmdFindBk_Click(r.app); });
    if (f.txtComment.text() != "A room HAS been found") throw std::runtime_error("no room found");
}

void expectReservation(Rig& r, bool done) {
    if (done) {
        EXPECT_EQ(r.app.mkbkng.txtComment.text(), "THE RESERVATION IS MADE.");
    }
}

// The booking screen keyed for DELETE EVENT.
std::function<void(Rig&)> keyEvent(std::string roomNo, std::string date, std::string name, std::string inits,
                                   std::string start) {
    return [=](Rig& r) {
        r.t.act([&] { mnuMakeBkng_Click(r.app); });
        Mkbkng& f = r.app.mkbkng;
        f.txtRmNoBk.setText(roomNo);
        f.txtDateBk.setText(date);
        f.txtContactBk.setText(name);
        f.txtInitsBk.setText(inits);
        pick(f.comListTimeBk, start);
    };
}

const std::set<std::string> kBookingFiles{"EVENT.DAT", "BOOKING.DAT", "ROOMSCHD.DAT"};

std::vector<Action> actions() {
    // A save also refreshes the safety copy.
    std::set<std::string> savedFiles = kBookingFiles;
    for (const std::string& name : kCopyOrder) savedFiles.insert(name.substr(0, name.find('.')) + ".TMP");
    const Files older = with(data(), "", ".TMP");  // a safety copy from an earlier save
    return {
        {"BookingSaveNewBooking", older, [](Rig& r) { findRoom(r, "19950620"); },
         [](Rig& r) { r.t.act([&] { cmdSaveBk_Click(r.app); }); }, savedFiles, expectReservation},
        {"BookingSaveExtendingTheBooking", older,
         [](Rig& r) {
             findRoom(r, "19950621");
             r.t.act([&] { cmdSaveBk_Click(r.app); });
             r.app.mkbkng.txtDateBk.setText("19950622");
         },
         [](Rig& r) { r.t.act([&] { cmdSaveBk_Click(r.app); }); }, savedFiles, expectReservation},
        {"DeleteFirstOfTwoEvents", data(), keyEvent("101", "19950620", "JONES", "AK", "10:00a"),
         [](Rig& r) { r.t.act([&] { cmdDelEv_Click(r.app); }); }, kBookingFiles,
         [](Rig& r, bool done) {
             if (done) {
                 EXPECT_EQ(r.app.mkbkng.txtComment.text(), "The event is deleted");
             }
         }},
        {"DeleteTheOnlyEventOfABooking", data(), keyEvent("101", "19950620", "BROWN", "C", "02:00p"),
         [](Rig& r) { r.t.act([&] { cmdDelEv_Click(r.app); }); }, kBookingFiles,
         [](Rig& r, bool done) {
             if (done) {
                 EXPECT_EQ(r.app.mkbkng.txtComment.text(), "The event is deleted");
             }
         }},
        {"RoomSave", data(),
         [](Rig& r) {
             r.dialogs.typed = {"201"};
             r.t.act([&] { mnuStRoom_Click(r.app); });
             Rmnor001& f = r.app.rmnor001;
             f.txtSize.setText("30");
             f.avListBox.setSelectedIndex(0);
             r.t.act([&] { cmdAddprop_Click(r.app); });
         },
         [](Rig& r) { r.t.act(r.app.rmnor001.cmdSave.onClick); }, {"ROOMDSCR.DAT"},
         [](Rig& r, bool done) { EXPECT_EQ(r.app.rmnor001.txtMsgRm.text() == "ROOM SAVED", done); }},
        {"PropertyListSave", data(),
         [](Rig& r) {
             r.t.act([&] { mnuEtProps_Click(r.app); });
             r.app.propr001.Text1.setText("Catering");
             r.t.act([&] { cmdAdd_Click(r.app); });
         },
         [](Rig& r) { r.t.act(r.app.propr001.cmdSave.onClick); }, {"PROPARAY.DAT"},
         [](Rig& r, bool done) { EXPECT_EQ(r.app.propr001.Label4.caption == "LIST SAVED", done); }},
        {"BackupOverOlderCopies", with(data(), "a:", ".DAT"),
         [](Rig& r) {
             r.t.act([&] { mnuBackup_Click(r.app); });
             r.app.backup.txtDrive.setText("a");
             r.app.shared.BackupDue = true;
         },
         [](Rig& r) { r.t.act(r.app.backup.cmdBackup.onClick); }, dataFiles("a:"),
         [](Rig& r, bool done) {
             EXPECT_EQ(r.app.shared.BackupDue, !done) << "only a finished backup ends the reminder";
         }},
        {"RestoreFromTheDrive", with(data(), "a:", ".DAT"),
         [](Rig& r) {
             r.t.act([&] { mnuRestFloppy_Click(r.app); });
             r.app.restfrm.txtDrive.setText("a");
         },
         [](Rig& r) { r.t.act(r.app.restfrm.cmdRestore.onClick); }, dataFiles(""),
         [](Rig& r, bool done) { EXPECT_EQ(r.app.restfrm.txtMsg.text() == "     Restore Completed", done); }},
        {"RestHard", with(data(), "", ".TMP"), [](Rig&) {},
         [](Rig& r) { r.t.act([&] { mnuRestHard_Click(r.app); }); }, dataFiles("")},
        {"ExitPurgingPastEvents", data(), [](Rig&) {}, [](Rig& r) { r.t.act([&] { mnuExit_Click(r.app); }); },
         kBookingFiles,
         [](Rig& r, bool done) {
             EXPECT_EQ(r.t.desktop.quitRequested, done);
             EXPECT_EQ(r.app.shell.ExitCount, 2) << "the purge is not tried again";
         },
         "06-21-1995"},
    };
}

// Checks that hold after any run, disturbed or not.
void expectSound(const Action& a, Rig& r, const Files& start, const Files& now, bool done) {
    expectWhole(now);
    EXPECT_FALSE(r.app.shared.SilentDelete);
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
        EXPECT_TRUE(r.t.desktop.isFront(r.app.form1c)) << "abandoned, but the opening screen is not in front";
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
            const int limit = static_cast<int>(ops.size()) + 50;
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
            for (std::size_t i = shown; i < r.dialogs.shown.size(); ++i) {
                const ShownBox& box = r.dialogs.shown[i];
                for (const std::string& text : wanted) {
                    reported |= box.title == (retried ? "ERROR" : "WARNING") && box.text == text;
                }
            }
            EXPECT_TRUE(reported) << "no box with: " << wanted.front();

            const Files now = r.files();
            const bool done = !r.abandoned;
            expectSound(a, r, start, now, done);
            if (retried) {
                EXPECT_TRUE(done) << "OK at the retry question must go on";
            }
            if (done) {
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
