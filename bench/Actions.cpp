/*
 * Builds the list of actions the benchmark runs, each with a name, a note on its data, a
 * preparation, a step and a check. The preparation brings the screens of a Run to the starting
 * point, the step makes the click, menu pick or key press of interest, and the check compares
 * screens or data files with the Landmarks of the generated set. The lambdas get the Run passed
 * in, so the three must be called in that order on the same Run. The yardsticks at the head of the
 * list go past the screens and read or copy the files directly.
 */
#include "Actions.h"

#include <cstdio>

#include "Measure.h"
#include "store/Channels.h"
#include "store/FixedText.h"
#include "store/Numbers.h"
#include "store/Records.h"
#include "store/Scan.h"
#include "support/TestMachine.h"

namespace bench {

namespace fs = std::filesystem;

namespace {

// Reads the whole file from disk rather than asking the program, so a check built on it sees what
// was really written.
int eventsInUse(const fs::path& dir) {
    const std::string bytes = readBytes(dir / "EVENT.DAT");
    int count = 0;
    // The bound admits whole records only; a shorter tail at the end of the file is not decoded.
    for (std::size_t at = 0; at + kEventRecordLength <= bytes.size(); at += kEventRecordLength)
        count += EventRecord::decode(bytes.substr(at, kEventRecordLength)).isFree() ? 0 : 1;
    return count;
}

// Counts without overlap, going on behind each match: "aa" is found twice in "aaaa". The part must
// not be empty, for the search would then stay at one place forever.
long occurrences(const std::string& text, const std::string& part) {
    long count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// Empty when `ok`, else the complaint.
std::string unless(bool ok, const std::string& complaint) { return ok ? "" : complaint; }

// These are the data notes several actions share. They take the landmarks as an argument because
// the list is built before a data set is known, and the same action runs over sets of different
// size.
std::string records(const Landmarks& m) { return grouped(m.records) + " records a file"; }
std::string rooms(const Landmarks& m) { return grouped(m.records) + " rooms"; }
std::string noFiles(const Landmarks&) { return "(reads no record file)"; }
std::string personBookings(const Landmarks& m) {
    return grouped(m.personBookings) + " of " + grouped(m.usedRecords) + " bookings";
}

void openBooking(Run& run) { run.session().pick("mnuMakeBkng"); }

// Seating 20 and the property only the room near the end has.
void requestRareRoom(Run& run) {
    BookingScreen& f = run.app().bookingScreen;
    f.txtRmSizeBk.setText("20");
    ui::ComboBox& props = f.comListPropBk;
    for (int i = 0; i < props.count(); ++i) {
        // The list holds its items filled up to 20 characters, so the landmark has to be padded
        // the same way or no item would match.
        if (props.item(i) != padTo(run.marks().rareProperty, 20)) continue;
        props.setSelectedIndex(i);
        props.text = props.item(i);
    }
    run.session().click(f.cmdSelProp);
}

// Both fields must agree: the comment alone would accept any room, and the number alone could have
// been on the screen without a search. The complaint shows both as they stand.
std::string foundRareRoom(Run& run) {
    const BookingScreen& f = run.app().bookingScreen;
    return unless(
        f.txtRmNoBk.text() == padTo(run.marks().rareRoomNo, 10) && f.txtComment.text() == "A room HAS been found",
        "found " + f.txtRmNoBk.text() + " / " + f.txtComment.text());
}

// The booking screen holding the key of the event near the end.
void enterEventKey(Run& run) {
    // The screen is opened first and the key typed after, in the order a user would do it.
    openBooking(run);
    BookingScreen& f = run.app().bookingScreen;
    f.txtRmNoBk.setText(run.marks().rareRoomNo);
    f.txtDateBk.setText(run.marks().eventDate);
    f.txtContactBk.setText(run.marks().eventName);
    f.txtInitsBk.setText(run.marks().eventInits);
    f.comListTimeBk.text = run.marks().eventStart;
}

// The name of a data file's safety copy.
std::string copyName(const char* name) {
    std::string copy = name;
    // Only the last three characters change: EVENT.DAT becomes EVENT.TMP. The name must have at
    // least three, else the start position wraps round and replace throws.
    copy.replace(copy.size() - 3, 3, "TMP");
    return copy;
}

// The safety copy of the generated files, as the reservation before left it.
void placeSafetyCopy(Run& run) {
    // Taken from the generated files, not the work files. A copy from an earlier run may still lie
    // there, and without the overwrite option copy_file would fail on it.
    for (const char* name : dataFileNames())
        fs::copy_file(run.stage.pristine / name, run.stage.work / copyName(name), fs::copy_options::overwrite_existing);
}

void openCalendar(Run& run) { run.session().pick("mnuPrtAll"); }

// On the calendar: the day of the event near the end.
void clickEventDay(Run& run) {
    // The date is YYYYMMDD, so the day is the two characters from index 6. Going through a number
    // drops a leading zero: 20300105 gives day 5. The month is not looked at, so the calendar must
    // already show the right one.
    const std::string day = signedText(wholeValue(run.marks().eventDate.substr(6, 2)));
    const ui::LabelArray& days = run.app().calendarScreen.dayGrid;
    for (int i = 0; i < days.count(); ++i) {
        // The first matching caption is clicked and the search ends there, so one click at most is
        // made. Without a match nothing is clicked, and the check that follows has to notice it.
        if (days.cells[static_cast<std::size_t>(i)]->caption == day) {
            run.session().click(days, i);
            return;
        }
    }
}

// Asks for the survey screen in front and at least one room in its text, so an empty page does not
// pass. The first-page and next-page actions share it.
std::string surveyShown(Run& run) {
    const std::string& text = run.app().roomSurveyScreen.txtRepScan.text();
    return unless(run.app().desktop.isFront(run.app().roomSurveyScreen) && occurrences(text, "Room Number:") > 0,
                  "no survey page");
}

void openCatalogue(Run& run) {
    // The answer must be in place before the pick, because the menu item asks for a room while it
    // is being handled.
    run.session().dialogs.inputAnswer = "";
    run.session().pick("mnuStRoom");
}

// The screens that open without a question: the screen each shows.
struct Opening {
    const char* screen;
    const char* item;
    // The screens belong to the App of one run, which does not exist when this table is set up, so
    // the table holds a function that fetches the screen later.
    ui::Form& (*form)(App&);
};
const Opening kOpenings[] = {
    {"the property list", "mnuEtProps", [](App& a) -> ui::Form& { return a.propertyListScreen; }},
    {"the calendar", "mnuPrtAll", [](App& a) -> ui::Form& { return a.calendarScreen; }},
    {"the backup screen", "mnuBackup", [](App& a) -> ui::Form& { return a.backupScreen; }},
    {"the restore screen", "mnuRestFloppy", [](App& a) -> ui::Form& { return a.restoreScreen; }},
    {"the about screen", "mnuAbout", [](App& a) -> ui::Form& { return a.aboutScreen; }},
};

std::vector<Action> screenOpenings() {
    std::vector<Action> out;
    out.push_back({"open the booking screen",
                   [](const Landmarks& m) { return grouped(m.usedRecords) + " bookings"; },
                   false,
                   {},
                   openBooking,
                   [](Run& run) {
                       // The list is filled from the bookings, so its length shows whether they
                       // were all read and repeated names folded into one.
                       const int names = run.app().bookingScreen.comListNamesBk.count();
                       return unless(names == run.marks().distinctNames, std::to_string(names) + " names listed");
                   }});
    // The room number is laid ready in the preparation, so that the step consists of the menu pick
    // alone.
    out.push_back({"open the room set-up, a room near the end", rooms, false,
                   [](Run& run) { run.session().dialogs.inputAnswer = run.marks().rareRoomNo; },
                   [](Run& run) { run.session().pick("mnuStRoom"); },
                   [](Run& run) {
                       // The room is recognised by its size field, which the screen shows padded
                       // to 20 characters.
                       return unless(run.app().roomSetupScreen.txtSize.text() == padTo(run.marks().rareRoomSize, 20),
                                     "room not found");
                   }});
    // The entry is captured by copy, since the lambdas are called long after this loop has ended.
    for (const Opening& o : kOpenings) {
        out.push_back({std::string("open ") + o.screen,
                       noFiles,
                       false,
                       {},
                       [o](Run& run) { run.session().pick(o.item); },
                       [o](Run& run) { return unless(run.app().desktop.isFront(o.form(run.app())), "not shown"); }});
    }
    // Set in one place for the whole group; a goal given to a single action above this line would
    // be overwritten.
    for (Action& a : out) a.goal = kInteractive;
    return out;
}

std::vector<Action> searchActions() {
    std::vector<Action> out;
    out.push_back({"FIND ROOM, the match near the end", rooms, false,
                   [](Run& run) {
                       openBooking(run);
                       requestRareRoom(run);
                   },
                   [](Run& run) { run.session().click(run.app().bookingScreen.cmdFindBk); }, foundRareRoom});
    out.push_back({"FIND NEXT, round to the same room", rooms, false,
                   [](Run& run) {
                       openBooking(run);
                       requestRareRoom(run);
                       // This first search belongs to the preparation and stops at the rare room.
                       // As no other room has the property, the timed search must pass every other
                       // room and come back to the same one, which is why the same check serves.
                       run.session().click(run.app().bookingScreen.cmdFindBk);
                   },
                   [](Run& run) { run.session().click(run.app().bookingScreen.cmdFndNxtBk); }, foundRareRoom});
    out.push_back({"VIEW ROOM, a room and date near the end",
                   [](const Landmarks& m) { return grouped(m.records) + " rooms, schedules"; }, false, enterEventKey,
                   [](Run& run) { run.session().click(run.app().bookingScreen.cmdViewRmBk); },
                   [](Run& run) {
                       // The screen in front is not enough: the event's name must also stand in
                       // the report, which shows that the schedule of the right room and date was
                       // read.
                       return unless(run.app().desktop.isFront(run.app().roomEventsScreen) &&
                                         occurrences(run.app().screens.reportText, run.marks().eventName) > 0,
                                     "no grid with the event");
                   }});
    out.push_back({"SHOW EVENTS of one person", personBookings, false,
                   [](Run& run) {
                       openBooking(run);
                       run.app().bookingScreen.txtContactBk.setText(run.marks().personName);
                       run.app().bookingScreen.txtInitsBk.setText(run.marks().personInits);
                   },
                   [](Run& run) { run.session().click(run.app().bookingScreen.cmdShwEvRmBk); },
                   [](Run& run) {
                       // Rebuilds the start of a report line: initials in 4 columns, a space, the
                       // name in 15, together 20 characters. The padding keeps a longer name with
                       // the same beginning from being counted.
                       const std::string line =
                           padTo(run.marks().personInits, 4) + " " + padTo(run.marks().personName, 15);
                       const long listed = occurrences(run.app().screens.reportText, line);
                       // The count must be right in the report text and again in the text box, so
                       // a report that was built in full but shown cut short fails.
                       return unless(listed == run.marks().personBookings &&
                                         run.app().desktop.isFront(run.app().userEventsScreen) &&
                                         occurrences(run.app().userEventsScreen.txtDispEvents.text(), line) == listed,
                                     std::to_string(listed) + " bookings listed");
                   }});
    out.push_back({"page down in that report", personBookings, false,
                   [](Run& run) {
                       openBooking(run);
                       run.app().bookingScreen.txtContactBk.setText(run.marks().personName);
                       run.app().bookingScreen.txtInitsBk.setText(run.marks().personInits);
                       run.session().click(run.app().bookingScreen.cmdShwEvRmBk);
                       // The key press below names no control, so the report box is clicked first
                       // to be the one that receives it.
                       run.session().click(run.app().userEventsScreen.txtDispEvents);
                   },
                   [](Run& run) { run.session().press(ui::Key::PageDown); },
                   [](Run& run) {
                       const int top = run.app().userEventsScreen.txtDispEvents.scrollTop();
                       return unless(top == run.app().userEventsScreen.txtDispEvents.height,
                                     "scrolled to line " + std::to_string(top));
                   }});
    for (Action& a : out) a.goal = kInteractive;
    return out;
}

std::vector<Action> writingActions() {
    std::vector<Action> out;
    out.push_back(
        {"DELETE EVENT, an event near the end", [](const Landmarks& m) { return grouped(m.usedRecords) + " events"; },
         true, enterEventKey, [](Run& run) { run.session().click(run.app().bookingScreen.cmdDelEv); },
         [](Run& run) {
             // The message is compared first and the file read after it. One used record fewer, no
             // more and no less, shows that the deletion reached the disk and took no other event
             // along.
             const std::string& said = run.app().bookingScreen.txtComment.text();
             return unless(said == "The event is deleted" && eventsInUse(run.stage.work) == run.marks().usedRecords - 1,
                           "said " + said);
         }});
    // At most 16 ms on a loaded machine, with no share of the copy asked for, and at most 1.5
    // times growth from the smaller set to the full one.
    out.back().goal = {16, "loaded", 0, 1.5};
    out.push_back({"SAVE with its safety copy", records, true,
                   [](Run& run) {
                       // The copy starts out equal to the work files, which are put back before
                       // each run of a writing action. The save then has to carry its own changes
                       // into both.
                       placeSafetyCopy(run);
                       openBooking(run);
                       requestRareRoom(run);
                       BookingScreen& f = run.app().bookingScreen;
                       // The search fills in the room number, so it comes before the other fields
                       // are typed.
                       run.session().click(f.cmdFindBk);
                       f.txtDateBk.setText(run.marks().eventDate);
                       f.txtContactBk.setText("BENCH");
                       f.txtInitsBk.setText("BB");
                       f.txtPhoneNoBk.setText("555-0000");
                       // This start is free in the rare room for one hour on the event's date,
                       // which fits the duration below; a longer one could run into another
                       // booking.
                       f.comListTimeBk.text = run.marks().freeStart;
                       f.comListDurBk.text = "01:00";
                   },
                   [](Run& run) { run.session().click(run.app().bookingScreen.cmdSaveBk); },
                   [](Run& run) {
                       const std::string& said = run.app().bookingScreen.txtComment.text();
                       if (said != "THE RESERVATION IS MADE.") return "said " + said;
                       for (const char* name : dataFileNames()) {
                           // Compares each data file byte for byte with its copy, and the first
                           // pair that differs is reported. This holds only because the copy is
                           // brought up to date by the save itself.
                           if (readBytes(run.stage.work / copyName(name)) != readBytes(run.stage.work / name))
                               return copyName(name) + " differs from " + name;
                       }
                       return std::string();
                   }});
    // No time limit here: the save may take as long as one copy of the five files, but not longer,
    // and may grow 1.5 times.
    out.back().goal = {0, "", 1.0, 1.5};
    return out;
}

std::vector<Action> reportActions() {
    std::vector<Action> out;
    auto surveyData = [](const Landmarks& m) {
        return grouped(m.records) + " schedules, " + grouped(m.surveyRooms) + " rooms that day";
    };
    out.push_back({"the survey of a day, first page", surveyData, false, openCalendar, clickEventDay, surveyShown});
    out.push_back({"the survey of a day, next page", surveyData, false,
                   [](Run& run) {
                       openCalendar(run);
                       clickEventDay(run);
                   },
                   [](Run& run) { run.session().click(run.app().roomSurveyScreen.cmdNext); }, surveyShown});
    out.push_back({"the catalogue", rooms, false, openCatalogue,
                   [](Run& run) { run.session().click(run.app().roomSetupScreen.cmdPrtRooms); },
                   [](Run& run) {
                       // Each room listed carries this mark once, so counting the marks counts the
                       // rooms, and a catalogue cut short is noticed.
                       const long listed = occurrences(run.app().roomCatalogueScreen.txtData.text(), "| # ");
                       return unless(listed == run.marks().records, std::to_string(listed) + " rooms listed");
                   }});
    out.push_back({"print the catalogue", rooms, false,
                   [](Run& run) {
                       // Removes what an earlier run printed, else the check could pass on an old
                       // file. Removing a file that is not there is no error.
                       fs::remove(run.stage.printed);
                       openCatalogue(run);
                       run.session().click(run.app().roomSetupScreen.cmdPrtRooms);
                   },
                   [](Run& run) { run.session().click(run.app().roomCatalogueScreen.cmdPrt); },
                   [](Run& run) {
                       // Existence is tested first because file_size throws for a missing file.
                       // The printed file has to be larger than the bare report text.
                       return unless(fs::exists(run.stage.printed) &&
                                         fs::file_size(run.stage.printed) > run.app().screens.reportText.size(),
                                     "nothing printed");
                   }});
    out.push_back({"statistics",
                   records,
                   false,
                   {},
                   [](Run& run) { run.session().pick("mnuStats"); },
                   [](Run& run) {
                       const std::string& events = run.app().statsScreen.eventRecords.text();
                       return unless(events == signedText(run.marks().records), "events counted: " + events);
                   }});
    for (Action& a : out) a.goal = kInteractive;
    return out;
}

// These actions go through whole files, so the interactive goal is not applied; only the exit gets
// a goal, and the others keep the default of none.
std::vector<Action> longActions() {
    std::vector<Action> out;
    out.push_back({"exit with the purge",
                   [](const Landmarks& m) { return grouped(m.pastEvents) + " past events"; },
                   true,
                   {},
                   [](Run& run) { run.session().pick("mnuExit"); },
                   [](Run& run) {
                       // Counts on disk after the exit. With 30,000 used records and 20,000 past
                       // events, 10,000 must be left; fewer would mean that coming events were
                       // purged too.
                       const int left = eventsInUse(run.stage.work);
                       return unless(
                           run.app().desktop.quitRequested && left == run.marks().usedRecords - run.marks().pastEvents,
                           std::to_string(left) + " events left");
                   }});
    out.back().goal = {300, "quiet"};
    out.push_back({"backup to drive a", records, false,
                   [](Run& run) {
                       // Clears the drive, so that the backup has to create its files and none is
                       // left over from an earlier run.
                       for (const char* name : dataFileNames()) fs::remove(run.stage.drive / name);
                       run.session().pick("mnuBackup");
                       run.app().backupScreen.txtDrive.setText("a");
                   },
                   [](Run& run) { run.session().click(run.app().backupScreen.cmdCopy); },
                   [](Run& run) {
                       return unless(run.app().backupScreen.txtMsg.text() == "     Backup Completed",
                                     run.app().backupScreen.txtMsg.text());
                   }});
    out.push_back({"restore from drive a", records, true,
                   [](Run& run) {
                       // The drive gets the generated files, so the restore has a full set to read
                       // whatever ran before.
                       copyPlain(run.stage.pristine, run.stage.drive);
                       run.session().pick("mnuRestFloppy");
                       run.app().restoreScreen.txtDrive.setText("a");
                   },
                   [](Run& run) { run.session().click(run.app().restoreScreen.cmdCopy); },
                   [](Run& run) {
                       return unless(run.app().restoreScreen.txtMsg.text() == "     Restore Completed",
                                     run.app().restoreScreen.txtMsg.text());
                   }});
    out.push_back({"restHard from the safety copy", records, true, placeSafetyCopy,
                   [](Run& run) { run.session().pick("mnuRestHard"); },
                   [](Run& run) {
                       // The session is new with each Run, so a single dialog shown means that the
                       // restore reported once. The event file stands for the rest in the
                       // comparison.
                       return unless(
                           run.session().dialogs.shown.size() == 1 &&
                               readBytes(run.stage.work / "EVENT.DAT") == readBytes(run.stage.pristine / "EVENT.DAT"),
                           "not restored");
                   }});
    return out;
}

std::vector<Action> yardsticks() {
    auto fourFiles = [](const Landmarks& m) { return "4 files x " + grouped(m.records) + " records"; };
    std::vector<Action> out;
    auto megabytes = [](const Landmarks& m) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(m.bytes) / (1024.0 * 1024.0));
        return std::string(text);
    };
    // The goals given as a share of the copy refer to this kind of work: the same five files,
    // written and forced to disk one after the other.
    out.push_back({"copy the five files, fsync each",
                   megabytes,
                   false,
                   {},
                   [](Run& run) { copyWithFsync(run.stage.work, run.stage.scratch); },
                   [](Run& run) {
                       return unless(fs::file_size(run.stage.scratch / "EVENT.DAT") ==
                                         fs::file_size(run.stage.work / "EVENT.DAT"),
                                     "copy differs");
                   }});
    // The step and the check are separate function objects that may be copied, so the count lives
    // behind a shared pointer; a plain captured number would be a different one in each.
    auto counted = std::make_shared<long>(0);
    out.push_back({"full scan, every record file",
                   fourFiles,
                   false,
                   {},
                   [counted](Run& run) {
                       *counted = 0;
                       for (int channel : {kBookingIn, kEventIn, kScheduleIn, kRoomIn}) {
                           // Turns the channel number, known at run time, into a record type. The
                           // argument only carries that type, and its value is not used.
                           withRecordTypeOf(channel, [&](auto none) {
                               using Record = decltype(none);
                               scanRecords<Record>(run.app(), [&](int, const Record&) {
                                   ++*counted;
                                   return true;
                               });
                           });
                       }
                       // Closing is part of the timed step, and the next run opens the files anew.
                       closeAll(run.app());
                   },
                   [counted](Run& run) {
                       // Four files of equal length: at 32,767 records each, 131,068 must have
                       // been counted.
                       return unless(*counted == 4L * run.marks().records, std::to_string(*counted) + " records read");
                   }});
    auto sum = std::make_shared<unsigned>(0);
    out.push_back({"bare pread loop, every record file",
                   fourFiles,
                   false,
                   {},
                   [sum](Run& run) { *sum = bareReadLoop(run.stage.work); },
                   [sum](Run&) { return unless(*sum != 0, "nothing read"); }});
    return out;
}

}  // namespace

// Keeps a reference to the stage, which must outlive the Run, and starts a session of its own on
// the stage's directories, so no screen state passes from one run to the next.
Run::Run(Stage& stage)
    : stage(stage), session_(std::make_unique<Session>(stage.work, stage.marks.today, stage.drive, stage.printed)) {}

std::string grouped(long n) {
    const std::string digits = std::to_string(n);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the number of digits still to come divides by three.
        // For 32767 that is index 2, with 5 - 2 = 3 left, giving 32,767. The test for i > 0 keeps
        // 100 from becoming ,100. Meant for counts, not negative numbers.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::vector<Action> allActions() {
    std::vector<Action> out = yardsticks();
    // The yardsticks are already in the list, so the copy stands ahead of the actions measured
    // against it. Each group is built once and its actions are moved out of the temporary list.
    for (auto* group : {screenOpenings, searchActions, writingActions, reportActions, longActions, boardActions}) {
        for (Action& a : group()) out.push_back(std::move(a));
    }
    return out;
}

}  // namespace bench
