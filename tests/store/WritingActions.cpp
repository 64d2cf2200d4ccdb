/*
 * Builds the table of user actions that change the data files, and the rig each of them runs in. A
 * Rig lays a Files map out over the data directory and a directory mapped as drive a, then drives
 * the app's screens over them. For an Action, prepare brings the screen to the point of acting,
 * act makes the click that writes, and after compares the screens with whether the run was
 * abandoned. Rig::files() reads both directories back under the same keys the map started with, so
 * expectWhole and sameFiles can judge the result. Action names also key writtenFirst(), so a
 * rename has to be made in both tables.
 */
#include "store/WritingActions.h"

#include <stdexcept>
#include <string_view>

#include "backup/DriveFixture.h"
#include "backup/Fixture.h"
#include "booking/Booking.h"
#include "screens/PropertyListScreen.h"
#include "screens/RoomSetupScreen.h"
#include "shell/MainMenu.h"
#include "shell/Shell.h"

namespace writing {

// Member order matters here: dialogs is declared before t, which takes its address, and freshDisk
// before disk, whose initializer fills it. Swapping freshDisk and disk in the class would emplace
// into an optional that is not yet constructed. A name such as "a:EVENT.DAT" is written as
// EVENT.DAT in the disk directory, one without the prefix in the data directory.
Rig::Rig(const std::string& today, const Files& files) : t(today, &dialogs), disk{freshDisk.emplace().path()} {
    for (const auto& [name, bytes] : files) writeBytes(dirOf(name) / plain(name), bytes);
    watchAbandon();
}

// Writes nothing, so whatever an earlier run left is what this one finds. freshDisk stays empty:
// the disk directory belongs to the caller and has to outlast the rig.
Rig::Rig(const std::string& today, const fs::path& dataDir, const fs::path& diskDir)
    : t(today, &dialogs, dataDir), disk{diskDir} {
    watchAbandon();
}

// Puts a flag in front of the desktop's abandon handler. The old handler is copied out first,
// because the assignment replaces it and the new one still has to call it. It is called without a
// check, so one must be set by then. The lambda holds `this`, which stays valid because a Rig
// cannot be copied.
void Rig::watchAbandon() {
    t.files.setDrive('a', disk.path());
    auto home = t.desktop.onAbandon;
    t.desktop.onAbandon = [this, home] {
        abandoned = true;
        home();
    };
}

void Rig::start() {
    t.act([&] { Mdir001_Load(app); });
    // Without the exclusive lock the drive is not touched, and `abandoned` stays as loading left
    // it.
    if (!t.files.tryLock(platform::LockMode::Exclusive)) return;
    try {
        // The answer is dropped; the call is made for the access itself. It runs outside t.act, so
        // a platform failure is caught here and counted as an abandoned run.
        t.files.exists("a:\\EVENT.DAT");
    } catch (const platform::Failure&) {
        abandoned = true;
    }
    // Reached after success and after a caught failure alike, so neither keeps the exclusive lock.
    t.files.tryLock(platform::LockMode::None);
}

// The "a:" prefix keeps the two EVENT.DAT files apart when a backup exists, and makes the result
// fit for the constructor that takes Files.
Files Rig::files() const {
    Files out;
    for (const auto& entry : fs::directory_iterator(t.dir.path())) {
        const std::string name = entry.path().filename().string();
        // The lock file carries locks, never data.
        if (name != "printer.out" && name != "TALVERO.LCK") out[name] = readBytes(t.dir.path() / name);
    }
    for (const auto& entry : fs::directory_iterator(disk.path())) {
        const std::string name = entry.path().filename().string();
        out["a:" + name] = readBytes(disk.path() / name);
    }
    return out;
}

namespace {

// The five data files.
const std::vector<std::string> kCopyOrder{"EVENT.DAT", "BOOKING.DAT", "ROOMSCHD.DAT", "ROOMDSCR.DAT", "PROPARAY.DAT"};

// The extension is ignored, so a safety copy or a backup is measured like its data file:
// "a:EVENT.TMP" gives "EVENT" and 43. A name not listed gives 0 and is then checked as property
// lines, so a new record file needs its length added here.
int recordLength(const std::string& name) {
    const std::string base = Rig::plain(name).substr(0, Rig::plain(name).find('.'));
    if (base == "EVENT") return 43;
    if (base == "BOOKING") return 63;
    if (base == "ROOMSCHD") return 354;
    if (base == "ROOMDSCR") return 130;
    return 0;  // the property file: text lines
}

// Whole lines of the property file: a quoted 20-character name and CR LF each.
bool wholePropertyLines(std::string_view bytes) {
    // 1 quote + 20 characters + 1 quote + CR LF = 24. The size test comes first so that each slice
    // is a full line and substr(21) is exactly the last three bytes. An empty file passes.
    constexpr std::size_t kLine = 24;
    if (bytes.size() % kLine != 0) return false;
    for (std::size_t at = 0; at < bytes.size(); at += kLine) {
        const std::string_view line = bytes.substr(at, kLine);
        if (line.front() != '"' || line.substr(21) != "\"\r\n") return false;
        if (line.substr(1, 20).find_first_of("\"\r\n") != std::string_view::npos) return false;
    }
    return true;
}

}  // namespace

// The EXPECT macros let the loop go on, so one call reports every damaged file. An empty file
// counts as whole; an EVENT file of 100 bytes does not, as 100 % 43 leaves 14.
void expectWhole(const Files& files) {
    for (const auto& [name, bytes] : files) {
        const int length = recordLength(name);
        if (length > 0) {
            EXPECT_EQ(bytes.size() % static_cast<std::size_t>(length), 0u) << name << " is cut inside a record";
        } else {
            EXPECT_TRUE(wholePropertyLines(bytes)) << name << " is cut inside a line";
        }
    }
}

// The placeholder keeps a missing file distinct from an empty one when contents are compared.
std::string bytesOr(const Files& files, const std::string& name) {
    auto it = files.find(name);
    return it == files.end() ? "<missing>" : it->second;
}

::testing::AssertionResult sameFiles(const Files& want, const Files& got) {
    // Names are gathered from both sides, so an extra file counts as a difference just as a lost
    // one does. A missing file is reported with the 9 bytes of the placeholder from bytesOr.
    std::string diff;
    std::set<std::string> all;
    for (const auto& [name, bytes] : want) all.insert(name);
    for (const auto& [name, bytes] : got) all.insert(name);
    for (const std::string& name : all) {
        const std::string a = bytesOr(want, name);
        const std::string b = bytesOr(got, name);
        if (a == b) continue;
        // Offsets count from 0. If one side is the start of the other, the loop stops at the
        // shorter length: "abcd" wanted and "ab" found gives 2 bytes, not 4, first difference at
        // byte 2.
        std::size_t at = 0;
        while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
        diff += " " + name + " (" + std::to_string(b.size()) + " bytes, not " + std::to_string(a.size()) +
                "; first difference at byte " + std::to_string(at) + ")";
    }
    if (diff.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "files differ:" << diff;
}

// The text must match exactly, blanks included, and the first match wins. A missing entry throws,
// so an action is not run on a half-filled screen.
void pick(ui::ComboBox& combo, const std::string& entry) {
    for (int i = 0; i < combo.count(); ++i) {
        if (combo.item(i) == entry) {
            combo.pick(i);
            return;
        }
    }
    throw std::runtime_error("no entry '" + entry + "' in " + combo.name);
}

void findRoom(Rig& r, const std::string& date) {
    r.t.act([&] { mnuMakeBkng_Click(r.app); });
    BookingScreen& f = r.app.bookingScreen;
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
    // The saves that follow need a found room. Throwing here ends the preparation instead of
    // letting a later check fail for an unrelated reason.
    if (f.txtComment.text() != "A room HAS been found") throw std::runtime_error("no room found");
}

namespace {

// --- data ---

// JONES AK (booking 1) has events 1 and 3, BROWN C (booking 2) event 4;
// event 2, room record 2 and schedule record 3 are free.
Files data() {
    using namespace fixture;
    // The numbers link the files, so a change in one needs its match in the others. Booking 1
    // starts at event 1, which points on to event 3, where 0 ends the chain; booking 2 has event 4
    // alone. Both bookings share schedule record 1, room 101 on 19950620.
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
    // Only the part before the dot is kept: "EVENT.DAT" becomes "a:EVENT.DAT" with "a:" and
    // ".DAT", or "EVENT.TMP" with "" and ".TMP". An entry already under that key is replaced.
    for (const auto& [name, bytes] : drive::dataSet()) files[prefix + name.substr(0, name.find('.')) + ext] = bytes;
    return files;
}

// The data files with a safety copy of them as they are: the copy the last
// save left, of the same length as most files after the next.
Files withCopiesOfThem(Files files) {
    // at() throws if one of the five files is not in the map. Adding a key to a std::map leaves
    // references to other entries valid, so the source can be read from the same map.
    for (const std::string& name : kCopyOrder) files[name.substr(0, name.find('.')) + ".TMP"] = files.at(name);
    return files;
}

// The five data files, in the data directory ("") or on drive a ("a:").
std::set<std::string> dataFiles(const std::string& where) {
    std::set<std::string> out;
    for (const std::string& name : kCopyOrder) out.insert(where + name);
    return out;
}

// --- driving the screens ---

void expectReservation(Rig& r, bool done) {
    // An abandoned save is not checked here: the comment text is left open in that case.
    if (done) {
        EXPECT_EQ(r.app.bookingScreen.txtComment.text(), "THE RESERVATION IS MADE.");
    }
}

// The booking screen keyed for DELETE EVENT.
std::function<void(Rig&)> keyEvent(std::string roomNo, std::string date, std::string name, std::string inits,
                                   std::string start) {
    // Captures by copy, since the returned function runs after the arguments are gone. It only
    // fills the screen; the delete click is left to the action's act.
    return [=](Rig& r) {
        r.t.act([&] { mnuMakeBkng_Click(r.app); });
        BookingScreen& f = r.app.bookingScreen;
        f.txtRmNoBk.setText(roomNo);
        f.txtDateBk.setText(date);
        f.txtContactBk.setText(name);
        f.txtInitsBk.setText(inits);
        pick(f.comListTimeBk, start);
    };
}

const std::set<std::string> kBookingFiles{"EVENT.DAT", "BOOKING.DAT", "ROOMSCHD.DAT"};

}  // namespace

// The order differs by action: booking saves begin with EVENT.DAT, deletions and the exit purge
// with BOOKING.DAT. The backup is the one entry on the floppy drive, because its targets are
// there.
const std::map<std::string, std::string>& writtenFirst() {
    static const std::map<std::string, std::string> written{
        {"BookingSaveNewBooking", "EVENT.DAT - hard drive."},
        {"BookingSaveOverTheLastSafetyCopy", "EVENT.DAT - hard drive."},
        {"BookingSaveExtendingTheBooking", "EVENT.DAT - hard drive."},
        {"DeleteFirstOfTwoEvents", "BOOKING.DAT - hard drive."},
        {"DeleteTheOnlyEventOfABooking", "BOOKING.DAT - hard drive."},
        {"RoomSave", "ROOMDSCR.DAT - hard drive."},
        {"PropertyListSave", "PROPARAY.DAT - hard drive."},
        {"BackupOverOlderCopies", "EVENT.DAT - floppy drive."},
        {"RestoreFromTheDrive", "EVENT.DAT - hard drive."},
        {"RestHard", "EVENT.DAT - hard drive."},
        {"ExitPurgingPastEvents", "BOOKING.DAT - hard drive."},
    };
    return written;
}

std::vector<Action> actions() {
    // A save also refreshes the safety copy.
    std::set<std::string> savedFiles = kBookingFiles;
    // Three booking files plus five copies make eight names a booking save may change, though only
    // three of the data files themselves are among them.
    for (const std::string& name : kCopyOrder) savedFiles.insert(name.substr(0, name.find('.')) + ".TMP");
    const Files older = with(data(), "", ".TMP");  // a safety copy from an earlier save
    return {
        {"BookingSaveNewBooking", older, [](Rig& r) { findRoom(r, "19950620"); },
         [](Rig& r) { r.t.act([&] { cmdSaveBk_Click(r.app); }); }, savedFiles, expectReservation},
        // ROOMSCHD.TMP has the block of schedule 1 written over it; EVENT.TMP
        // (one block, all of it differing) and BOOKING.TMP (a booking longer)
        // are made whole; the other two stay as they are.
        {"BookingSaveOverTheLastSafetyCopy", withCopiesOfThem(data()), [](Rig& r) { findRoom(r, "19950620"); },
         [](Rig& r) { r.t.act([&] { cmdSaveBk_Click(r.app); }); }, savedFiles, expectReservation},
        {"BookingSaveExtendingTheBooking", older,
         [](Rig& r) {
             // The first save belongs to the preparation, so the disk no longer matches the
             // action's `files` when act begins. Only the date is then changed, without a new
             // search, and the second save adds that day to the booking.
             findRoom(r, "19950621");
             r.t.act([&] { cmdSaveBk_Click(r.app); });
             r.app.bookingScreen.txtDateBk.setText("19950622");
         },
         [](Rig& r) { r.t.act([&] { cmdSaveBk_Click(r.app); }); }, savedFiles, expectReservation},
        {"DeleteFirstOfTwoEvents", data(), keyEvent("101", "19950620", "JONES", "AK", "10:00a"),
         [](Rig& r) { r.t.act([&] { cmdDelEv_Click(r.app); }); }, kBookingFiles,
         [](Rig& r, bool done) {
             if (done) {
                 EXPECT_EQ(r.app.bookingScreen.txtComment.text(), "The event is deleted");
             }
         }},
        {"DeleteTheOnlyEventOfABooking", data(), keyEvent("101", "19950620", "BROWN", "C", "02:00p"),
         [](Rig& r) { r.t.act([&] { cmdDelEv_Click(r.app); }); }, kBookingFiles,
         [](Rig& r, bool done) {
             if (done) {
                 EXPECT_EQ(r.app.bookingScreen.txtComment.text(), "The event is deleted");
             }
         }},
        {"RoomSave",
         data(),
         [](Rig& r) {
             // The answer has to be queued before the menu click that asks for it. Room 201 is not
             // in data(), so this sets up a new room.
             r.dialogs.typed = {"201"};
             r.t.act([&] { mnuStRoom_Click(r.app); });
             RoomSetupScreen& f = r.app.roomSetupScreen;
             f.txtSize.setText("30");
             f.avListBox.setSelectedIndex(0);
             r.t.act([&] { cmdAddprop_Click(r.app); });
         },
         [](Rig& r) { r.t.act(r.app.roomSetupScreen.cmdSave.onClick); },
         {"ROOMDSCR.DAT"},
         [](Rig& r, bool done) { EXPECT_EQ(r.app.roomSetupScreen.txtMsgRm.text() == "ROOM SAVED", done); }},
        {"PropertyListSave",
         data(),
         [](Rig& r) {
             r.t.act([&] { mnuEtProps_Click(r.app); });
             // A name data() does not have, so the saved list differs from the one on disk.
             r.app.propertyListScreen.newProperty.setText("Catering");
             r.t.act([&] { cmdAdd_Click(r.app); });
         },
         [](Rig& r) { r.t.act(r.app.propertyListScreen.cmdSave.onClick); },
         {"PROPARAY.DAT"},
         [](Rig& r, bool done) { EXPECT_EQ(r.app.propertyListScreen.lblSaved.caption == "LIST SAVED", done); }},
        {"BackupOverOlderCopies", with(data(), "a:", ".DAT"),
         [](Rig& r) {
             r.t.act([&] { mnuBackup_Click(r.app); });
             r.app.backupScreen.txtDrive.setText("a");
             // Set by hand so that the check afterwards can tell a backup that cleared the flag
             // from one that left it standing.
             r.app.shared.backupDue = true;
         },
         [](Rig& r) { r.t.act(r.app.backupScreen.cmdCopy.onClick); }, dataFiles("a:"),
         [](Rig& r, bool done) {
             EXPECT_EQ(r.app.shared.backupDue, !done) << "only a finished backup ends the reminder";
         }},
        {"RestoreFromTheDrive", with(data(), "a:", ".DAT"),
         [](Rig& r) {
             r.t.act([&] { mnuRestFloppy_Click(r.app); });
             r.app.restoreScreen.txtDrive.setText("a");
         },
         [](Rig& r) { r.t.act(r.app.restoreScreen.cmdCopy.onClick); }, dataFiles(""),
         [](Rig& r, bool done) { EXPECT_EQ(r.app.restoreScreen.txtMsg.text() == "     Restore Completed", done); }},
        {"RestHard", with(data(), "", ".TMP"), [](Rig&) {}, [](Rig& r) { r.t.act([&] { mnuRestHard_Click(r.app); }); },
         dataFiles("")},
        {"ExitPurgingPastEvents", data(), [](Rig&) {}, [](Rig& r) { r.t.act([&] { mnuExit_Click(r.app); }); },
         kBookingFiles,
         [](Rig& r, bool done) {
             // This action is dated 06-21-1995, which puts events 1 and 4 of 19950620 in the past;
             // on the default 06-14-1995 no event would be.
             EXPECT_EQ(r.t.desktop.quitRequested, done);
             EXPECT_EQ(r.app.shell.exitCount, 2) << "the purge is not tried again";
         },
         "06-21-1995"},
    };
}

}  // namespace writing
