// talvero check over small damaged data sets: each damage gives the lines
// a support person needs, and sound data gives none.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "check/Check.h"
#include "platform/FileSystem.h"
#include "platform/Journal.h"
#include "store/DataSet.h"
#include "support/DataSet.h"
#include "support/TestApp.h"

namespace {

using namespace fixture;

// Rooms 101 and 102; SMITH's booking 1 holds 101 on 20 June from 09:00 to
// 10:00 (slots 17-18) and 102 on 21 June from 14:00 to 15:30 (slots 27-29).
DataSet soundData() {
    // Record numbers count from 1 and 0 ends a chain: booking 1 names event 1, whose NextRec 2
    // names event 2, whose NextRec is 0. PrevRec holds the booking's number in a chain's first
    // event and the preceding event's number in later ones, so both events carry 1 here for
    // different reasons. Each event's SchedRec must name the schedule of its own room and date.
    // The cases below rely on these positions, so a record added in front would shift the numbers
    // in their expected lines.
    return DataSet{
        .rooms = {room("101", "20"), room("102", "10")},
        .bookings = {booking("SMITH", "JB", "Board", "19950601", "5551234", 1, 2)},
        .events = {event(1, 2, 1, "101", "19950620", "09:00a", "10:00a", 1),
                   event(1, 0, 2, "102", "19950621", "02:00p", "03:30p", 2)},
        .schedules = {schedule("101", "19950620", span(17, 18, 1)), schedule("102", "19950621", span(27, 29, 1))},
        .properties = propFile({"Projector", "Whiteboard"}),
    };
}

// Runs the check on the data set's bytes in memory, with no directory, and turns each finding into
// its printed line. Unlike the command, it neither cuts long runs nor adds a closing count, so a
// test sees the full list.
std::vector<std::string> problems(const DataSet& d) {
    std::vector<std::string> lines;
    for (const auto& f : check::findProblems(snapshot::Source::ofBytes(d.bytes())))
        lines.push_back(snapshot::describe(f));
    // The lines stay in the order the check found them, so comparing the vectors tests the order
    // as well as the wording.
    return lines;
}

// One row of the table: a change made to a fresh sound set, and the complete list of lines it must
// give. An empty list means the change is legal and must stay silent.
struct Case {
    const char* name;
    // Gets the set by reference and edits it in place, before any bytes are made from it.
    std::function<void(DataSet&)> damage;
    std::vector<std::string> expected;
};

TEST(Check, EachDamageIsReportedWithItsFileAndRecord) {
    // Many damages have a second effect, and that line is expected too. A link that skips event 2,
    // for example, also leaves event 2 in no chain. A new row must list every line in order, not
    // just the one it is about.
    const std::vector<Case> cases = {
        {"sound data", [](DataSet&) {}, {}},
        {"free records anywhere",
         [](DataSet& d) {
             // Putting a free room first moves 101 and 102 to records 2 and 3. That breaks
             // nothing, because events and schedules name a room by its text and not by its record
             // number.
             d.rooms.insert(d.rooms.begin(), freeRoom());
             // Bookings, events and schedules are linked by record number, so their free records
             // go at the end, where they leave the existing numbers alone.
             d.bookings.push_back(freeBooking());
             d.events.push_back(freeEvent());
             d.schedules.push_back(freeSchedule());
         },
         {}},
        {"a booking to midnight from the afternoon",
         [](DataSet& d) {
             // Slot n starts at 01:00 plus n - 1 half hours, so 11:00p is slot 45 and slot 46 ends
             // at midnight. An end of "12:00p" after a start in the evening can only mean
             // midnight.
             d.events[1] = event(1, 0, 2, "102", "19950621", "11:00p", "12:00p", 2);
             d.schedules[1] = schedule("102", "19950621", span(45, 46, 1));
         },
         {}},
        {"a booking to midnight from the morning",
         [](DataSet& d) {
             // From a morning start, "12:00p" could end at noon (slots 18-22) or at midnight
             // (slots 18-46). The schedule settles it: booking 1 holds the slots up to 46, so this
             // is midnight and none of the afternoon slots may be reported as held by no event.
             d.events[1] = event(1, 0, 2, "102", "19950621", "09:30a", "12:00p", 2);
             d.schedules[1] = schedule("102", "19950621", span(18, 46, 1));
         },
         {}},
        {"a booking to noon beside another's afternoon",
         [](DataSet& d) {
             // The new booking is record 2 and its first event is record 3, hence the 3 here and
             // PrevRec 2 in the event added below.
             d.bookings.push_back(booking("JONES", "AK", "", "19950601", "5559876", 3, 1));
             d.events[1] = event(1, 0, 2, "102", "19950621", "09:30a", "12:00p", 2);
             d.events.push_back(event(2, 0, 2, "102", "19950621", "12:00p", "01:00p", 1));
             // Booking 1 holds 18-22 and booking 2 holds 23-24, which is 12:00 to 13:00. The same
             // "12:00p" must now be read as noon for booking 1's end; read as midnight, it would
             // claim booking 2's slots and be reported as overlapping.
             d.schedules[1] = schedule("102", "19950621", span(23, 24, 2, span(18, 22, 1)));
         },
         {}},
        {"a partial last record",
         [](DataSet& d) { d.eventTail = std::string(10, ' '); },
         {"EVENT.DAT record 3: partial record of 10 bytes at the end of the file; the program does not read "
          "it"}},
        {"a link past the last event",
         [](DataSet& d) { d.events[0] = event(1, 9, 1, "101", "19950620", "09:00a", "10:00a", 1); },
         {"EVENT.DAT record 1: NextRec 9 names no record of EVENT.DAT",
          "EVENT.DAT record 2: in use, but no booking's chain holds it"}},
        {"a first event that is free",
         [](DataSet& d) {
             // Pointing the booking at free event 3 cuts off events 1 and 2 together, so one wrong
             // number gives three lines.
             d.bookings[0] = booking("SMITH", "JB", "Board", "19950601", "5551234", 3, 2);
             d.events.push_back(freeEvent());
         },
         {"BOOKING.DAT record 1: FirstEventRec 3 names a free event",
          "EVENT.DAT record 1: in use, but no booking's chain holds it",
          "EVENT.DAT record 2: in use, but no booking's chain holds it"}},
        {"a chain that loops",
         [](DataSet& d) { d.events[1] = event(1, 1, 2, "102", "19950621", "02:00p", "03:30p", 2); },
         {"BOOKING.DAT record 1: its chain loops back to event 1"}},
        {"two bookings on one chain",
         [](DataSet& d) { d.bookings.push_back(booking("JONES", "AK", "", "19950601", "5559876", 2, 1)); },
         {"BOOKING.DAT record 2: its chain runs into event 2 of booking 1"}},
        {"EventCount off by one",
         [](DataSet& d) { d.bookings[0] = booking("SMITH", "JB", "Board", "19950601", "5551234", 1, 3); },
         {"BOOKING.DAT record 1: EventCount 3, but its chain holds 2 events"}},
        {"EventSeq and PrevRec wrong",
         [](DataSet& d) { d.events[1] = event(7, 0, 2, "102", "19950621", "02:00p", "03:30p", 5); },
         {"EVENT.DAT record 2: PrevRec 7, but it follows event 1 in booking 1's chain",
          "EVENT.DAT record 2: EventSeq 5, but it is event 2 of booking 1"}},
        {"a first event that points back elsewhere",
         [](DataSet& d) { d.events[0] = event(4, 2, 1, "101", "19950620", "09:00a", "10:00a", 1); },
         {"EVENT.DAT record 1: PrevRec 4, but it is the first event of booking 1"}},
        {"a schedule that lost a slot",
         [](DataSet& d) { d.schedules[0] = schedule("101", "19950620", span(17, 17, 1)); },
         {"EVENT.DAT record 1: ROOMSCHD.DAT record 1 does not hold all of its half hours 09:00-10:00 for "
          "booking 1"}},
        {"a slot held for another booking",
         [](DataSet& d) { d.schedules[0] = schedule("101", "19950620", span(18, 18, 4, span(17, 17, 1))); },
         {"EVENT.DAT record 1: ROOMSCHD.DAT record 1 does not hold all of its half hours 09:00-10:00 for "
          "booking 1",
          "ROOMSCHD.DAT record 1: half hours 09:30-10:00: booked for booking 4, but no event holds them"}},
        {"slots no event holds",
         [](DataSet& d) { d.schedules[0] = schedule("101", "19950620", span(17, 20, 1)); },
         {"ROOMSCHD.DAT record 1: half hours 10:00-11:00: booked for booking 1, but no event holds them"}},
        {"a flag without its booking number",
         [](DataSet& d) {
             // A schedule is its raw record: the flag of slot n is the byte at 18 + (n - 1) and
             // its booking number the six bytes at 66 + 6 * (n - 1). Slot 19 is thus flagged at
             // byte 36, and slot 40 gets its number at byte 300. Slot 19 gives two lines, one for
             // the absent number and one because no event holds it; slot 40 is not booked and
             // gives one.
             std::string& s = d.schedules[0];
             s[18 + (19 - 1)] = 'X';                     // slot 19: booked, no number
             // Six bytes replace six, so the record keeps its length and later fields stay in
             // place.
             s.replace(66 + 6 * (40 - 1), 6, " 3    ");  // slot 40: a number, not booked
         },
         {"ROOMSCHD.DAT record 1: half hours 10:00-10:30: booked, but no booking number is stored",
          "ROOMSCHD.DAT record 1: half hours 20:30-21:00: not booked, but booking number \" 3    \" is "
          "stored",
          "ROOMSCHD.DAT record 1: half hours 10:00-10:30: booked, but no event holds them"}},
        {"an event that names the wrong schedule",
         [](DataSet& d) { d.events[0] = event(1, 2, 2, "101", "19950620", "09:00a", "10:00a", 1); },
         {"EVENT.DAT record 1: SchedRec 2 is for room 102 on \"19950621\", not for this event's room and "
          "date",
          "ROOMSCHD.DAT record 1: half hours 09:00-10:00: booked for booking 1, but no event holds them"}},
        {"an event that names no schedule",
         [](DataSet& d) { d.events[1] = event(1, 0, 0, "102", "19950621", "02:00p", "03:30p", 2); },
         {"EVENT.DAT record 2: SchedRec 0 names no record of ROOMSCHD.DAT",
          "ROOMSCHD.DAT record 2: half hours 14:00-15:30: booked for booking 1, but no event holds them"}},
        {"times and a date that are no times",
         [](DataSet& d) {
             // June has 30 days, and 10:15 is not on a half hour. With no usable times the event
             // accounts for no slots, which is why slots 17-18 are then reported as booked with no
             // event holding them.
             d.events[0] = event(1, 2, 1, "101", "19950631", "09:00a", "10:15a", 1);
             // The schedule carries the same impossible date, so SchedRec still matches the event
             // and no line about a wrong schedule is added.
             d.schedules[0] = schedule("101", "19950631", span(17, 18, 1));
         },
         {"EVENT.DAT record 1: date \"19950631\" is not a date YYYYMMDD",
          "EVENT.DAT record 1: end time \"10:15a\" is not a time of day",
          "ROOMSCHD.DAT record 1: half hours 09:00-10:00: booked for booking 1, but no event holds them"}},
        {"two events in one room at once",
         [](DataSet& d) {
             // Booking 2's event runs 09:30-11:00, slots 18-20, but slot 18 stays with booking 1
             // and the schedule gives booking 2 just 19-20. So the later event gets both lines:
             // its half hours are incomplete, and it overlaps event 1. Event 1 still has all its
             // slots and gets none.
             d.bookings.push_back(booking("JONES", "AK", "", "19950601", "5559876", 3, 1));
             d.events.push_back(event(2, 0, 1, "101", "19950620", "09:30a", "11:00a", 1));
             d.schedules[0] = schedule("101", "19950620", span(19, 20, 2, span(17, 18, 1)));
         },
         {"EVENT.DAT record 3: ROOMSCHD.DAT record 1 does not hold all of its half hours 09:30-11:00 for "
          "booking 2",
          "EVENT.DAT record 3: overlaps event 1 in room 101 on 19950620"}},
        {"a room missing from the catalogue",
         [](DataSet& d) { d.rooms = {room("101", "20")}; },
         {"EVENT.DAT record 2: room 102 is not in the room catalogue",
          "ROOMSCHD.DAT record 2: room 102 is not in the room catalogue"}},
        {"a room stored twice",
         [](DataSet& d) { d.rooms.push_back(room("101", "40")); },
         {"ROOMDSCR.DAT record 3: room 101 is stored again (first in record 1)"}},
        {"a room and date stored twice",
         [](DataSet& d) { d.schedules.push_back(schedule("101", "19950620", {})); },
         {"ROOMSCHD.DAT record 3: room 101 on 19950620 is stored again (first in record 1); bookings look "
          "only at the first"}},
        {"property lines out of form",
         [](DataSet& d) {
             d.properties = propLine("Projector") + "Screen\r\n" + "\"Short\"\r\n" +
                            propLine("Whiteboard").substr(0, 22) + "\n" + "\r\n" + propLine("Flipchart") + "\x1a" +
                            "junk after the end mark";
         },
         {"PROPARAY.DAT line 2: not a name of 20 characters between quotation marks, ended by CR LF",
          "PROPARAY.DAT line 3: not a name of 20 characters between quotation marks, ended by CR LF",
          "PROPARAY.DAT line 4: not a name of 20 characters between quotation marks, ended by CR LF",
          "PROPARAY.DAT line 5: not a name of 20 characters between quotation marks, ended by CR LF"}},
        {"a last property line without its line end",
         [](DataSet& d) { d.properties = propLine("Projector") + propLine("Screen").substr(0, 22); },
         {}},
        {"blank lines after the last property", [](DataSet& d) { d.properties += "\r\n  \r\n\x1a"; }, {}},
        {"a journal cut short while it was written",
         [](DataSet& d) { d.journal = "TALVJNL1"; },
         {"TALVERO.JNL: a journal is left that was cut short while it was written, before any data file "
          "was changed; the next start removes it"}},
        {"an empty journal", [](DataSet& d) { d.journal = ""; }, {}},
        {"a journal whose commit finished, its tidy-up cut short",
         [](DataSet& d) {
             const std::string journal = platform::encodeJournal(
                 {{{platform::JournalEntry::Kind::Replaced, true, true, "PROPARAY.DAT", 0, {}}}, false});
             // The commit record belongs at commitOffset, so zero bytes fill the gap behind the
             // journal. The offset must not be less than the journal's size, or the unsigned
             // difference would wrap to a huge length. With the commit record in place there is
             // nothing to undo, so no line is expected.
             d.journal = journal + std::string(platform::commitOffset(journal) - journal.size(), '\0') +
                         platform::commitRecord(journal);
         },
         {}},
        {"a journal that is not the program's",
         [](DataSet& d) {
             d.journal = "planted";
             // A set in memory has no real file whose kind or links could be examined, so the
             // state is set by hand here and in the next two cases. The state decides the line,
             // not the bytes.
             d.journalState = platform::JournalState::Foreign;
         },
         {"TALVERO.JNL: the journal names files that are not this program's; it is not used, and nothing will be "
          "changed"}},
        {"a journal with other names",
         [](DataSet& d) { d.journalState = platform::JournalState::HardLinked; },
         {"TALVERO.JNL: TALVERO.JNL has other names (hard links); it is not used"}},
        {"a journal that is not a regular file",
         [](DataSet& d) { d.journalState = platform::JournalState::NotRegular; },
         {"TALVERO.JNL: TALVERO.JNL is not a regular file; it is not used"}},
        {"a journal of a change that did not finish",
         [](DataSet& d) {
             using Entry = platform::JournalEntry;
             // Each entry stands for a different way of recovery: a patch with one saved piece, a
             // patch that just restores the length, a file the change created, and two replaced
             // files. The pieces and lengths reappear in the expected lines, such as 63 bytes in 1
             // place for BOOKING.DAT.
             d.journal = platform::encodeJournal(
                 {{
                      {Entry::Kind::Patched, true, true, "BOOKING.DAT", 63, {{0, std::string(63, 'b')}}},
                      {Entry::Kind::Patched, true, true, "EVENT.DAT", 86, {}},
                      {Entry::Kind::Patched, false, true, "ROOMSCHD.DAT", 0, {}},
                      {Entry::Kind::Replaced, true, true, "PROPARAY.DAT", 0, {}},
                      {Entry::Kind::Replaced, true, true, "ROOMDSCR.DAT", 0, {}},
                  },
                  false});
             // This copy is what separates the two replaced files. ROOMDSCR.DAT has its old
             // version beside it and is put back; PROPARAY.DAT has none, so it counts as not
             // replaced yet and is left alone. The copy also earns a line of its own.
             d.leftovers = {"ROOMDSCR.DAT.old"};
         },
         {"ROOMDSCR.DAT: ROOMDSCR.DAT.old is left beside it by a change that did not finish",
          "TALVERO.JNL: a journal is left over from a change that did not finish; the next start puts the "
          "files back as they were before it:",
          "TALVERO.JNL: puts back BOOKING.DAT as 63 bytes long, with 63 bytes in 1 place as they were",
          "TALVERO.JNL: puts back EVENT.DAT as 86 bytes long, with 0 bytes in 0 places as they were",
          "TALVERO.JNL: puts back ROOMSCHD.DAT as missing: the change made it",
          "TALVERO.JNL: leaves PROPARAY.DAT as it is: the change had not replaced it yet",
          "TALVERO.JNL: puts back ROOMDSCR.DAT from ROOMDSCR.DAT.old"}},
        {"a file missing that another file's records need",
         [](DataSet& d) { d.missing = {snapshot::DataFile::Event}; },
         {"EVENT.DAT: the file is missing, but BOOKING.DAT holds 1 record in use",
          "BOOKING.DAT record 1: FirstEventRec 1 names no record of EVENT.DAT",
          "ROOMSCHD.DAT record 1: half hours 09:00-10:00: booked for booking 1, but no event holds them",
          "ROOMSCHD.DAT record 2: half hours 14:00-15:30: booked for booking 1, but no event holds them"}},
        {"files missing that events need",
         [](DataSet& d) {
             // The lines about missing files come before the lines about records that suffer from
             // them, so the cause is read first.
             d.missing = {snapshot::DataFile::Booking, snapshot::DataFile::Schedule, snapshot::DataFile::Room};
         },
         {"BOOKING.DAT: the file is missing, but EVENT.DAT holds 2 records in use",
          "ROOMSCHD.DAT: the file is missing, but EVENT.DAT holds 2 records in use",
          "ROOMDSCR.DAT: the file is missing, but EVENT.DAT holds 2 records in use",
          "EVENT.DAT record 1: in use, but no booking's chain holds it",
          "EVENT.DAT record 2: in use, but no booking's chain holds it",
          "EVENT.DAT record 1: SchedRec 1 names no record of ROOMSCHD.DAT",
          "EVENT.DAT record 2: SchedRec 2 names no record of ROOMSCHD.DAT",
          "EVENT.DAT record 1: room 101 is not in the room catalogue",
          "EVENT.DAT record 2: room 102 is not in the room catalogue"}},
        {"no property list",
         [](DataSet& d) { d.missing = {snapshot::DataFile::Property}; },
         {"PROPARAY.DAT: the file is missing; the property, room and booking screens need it (an empty file "
          "will do)"}},
        {"record files not made yet",
         [](DataSet& d) {
             using snapshot::DataFile;
             // With just the property list present, no record in use needs the absent files, so
             // their absence is normal and not a problem.
             d.missing = {DataFile::Booking, DataFile::Event, DataFile::Schedule, DataFile::Room};
         },
         {}},
        {"copies a commit stages beside the files, left",
         [](DataSet& d) {
             // The staged schedule copy is called ROOMSCHD.TMP.new, yet its line must stand under
             // ROOMSCHD.DAT.
             d.leftovers = {"EVENT.DAT.old", "ROOMSCHD.TMP.new"};
         },
         {"EVENT.DAT: EVENT.DAT.old is left beside it by a change that did not finish",
          "ROOMSCHD.DAT: ROOMSCHD.TMP.new is left beside it by a change that did not finish"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from its own sound set, so no damage carries over to the next row.
        DataSet d = soundData();
        c.damage(d);
        EXPECT_EQ(problems(d), c.expected);
    }
}

// No damage, however odd, stops the check or makes it loop.
TEST(Check, SurvivesNoise) {
    // The fixed seed repeats the same noise on every run with one standard library. The
    // distributions may map the engine's numbers differently in another library, so a failing
    // round need not fail there too.
    std::mt19937 rng(17);
    std::uniform_int_distribution<int> small(0, 5);
    std::uniform_int_distribution<int> pick(0, 2);
    // Builds about the given number of records from three kinds of piece, chosen at random: a byte
    // of 0 to 5 followed by a zero byte, one arbitrary byte, or a character common in real
    // records. Read as a two-byte little-endian number, the first kind is 0 to 5, so links often
    // hit existing records and can form loops, which purely random numbers would rarely do.
    auto noise = [&](int records, int length) {
        static const std::string alphabet = "  0123456789:apX101SMITH";
        std::string out;
        // Up to five extra bytes often leave a partial last record. A two-byte piece can overshoot
        // the total by one: six records of 43 bytes give 258 to 264 bytes.
        const int total = records * length + small(rng);
        while (static_cast<int>(out.size()) < total) {
            switch (pick(rng)) {
            case 0:
                out += static_cast<char>(small(rng));
                out += '\0';
                break;  // a small link
            case 1: out += static_cast<char>(rng()); break;
            default: out += alphabet[rng() % alphabet.size()]; break;
            }
        }
        return out;
    };
    for (int round = 0; round < 200; ++round) {
        // The braces make the calls run from left to right, so the files draw from the generator
        // in a fixed order.
        const snapshot::FileBytes bytes{
            noise(6, 63), noise(6, 43), noise(3, 354), noise(3, 130), noise(3, 24), noise(1, 40), {}};
        // The findings are ignored; an exception fails the test, while an endless loop would show
        // as a test that does not end.
        EXPECT_NO_THROW(check::findProblems(snapshot::Source::ofBytes(bytes)));
    }
}

// Every record number a file can hold: bookings 1-32767, each with one
// event on its own date and its own schedule record. The last event is
// damaged, and found under its own number.
TEST(Check, ReadsFilesOfEveryRecordNumber) {
    DataSet d;
    d.rooms = {room("101", "20")};
    int year = 1900;
    int month = 1;
    int day = 1;
    // 32767 is the largest signed 16-bit number. Booking, event and schedule n belong together, so
    // an error in reading high record numbers would give extra lines.
    for (int n = 1; n <= 32767; ++n) {
        char date[32];
        std::snprintf(date, sizeof date, "%04d%02d%02d", year, month, day);
        d.bookings.push_back(booking("SMITH", "JB", "", "19950601", "5551234", n, 1));
        // PrevRec is n because a first event holds its booking's number. Just the last event has
        // EventSeq 2 instead of 1; its booking's EventCount of 1 is still right, so one line is
        // expected.
        d.events.push_back(event(n, 0, n, "101", date, "09:00a", "10:00a", n == 32767 ? 2 : 1));
        d.schedules.push_back(schedule("101", date, span(17, 18, n)));
        // Months stop at day 28, so each date is valid without knowing month lengths or leap
        // years. That gives 336 dates a year and ends at 19970707. The dates must differ, since a
        // second schedule for the same room and date would be reported.
        if (++day > 28) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    EXPECT_EQ(problems(d),
              std::vector<std::string>{"EVENT.DAT record 32767: EventSeq 2, but it is event 1 of booking 32767"});
}

// Runs the whole command on a real temporary directory, fresh for each test, and catches what it
// prints. The streams are not emptied between runs, so a test that runs the command twice sees
// both outputs joined unless it clears them.
class CheckCommand : public ::testing::Test {
protected:
    TempDir dir;
    std::ostringstream out;
    std::ostringstream err;

    int run(bool all = false) { return check::runCheck(dir.path(), all, out, err); }

    // Every name in the directory with its bytes and modification time.
    std::string listing() const {
        // Including the modification time means that a file rewritten with the same bytes still
        // changes the text, as does one that is added, removed or renamed.
        std::string text;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            std::ifstream in(entry.path(), std::ios::binary);
            text += entry.path().filename().string() + " " +
                    std::to_string(entry.last_write_time().time_since_epoch().count()) + " " +
                    std::string(std::istreambuf_iterator<char>(in), {}) + "\n";
        }
        return text;
    }
};

TEST_F(CheckCommand, ReportsAndChangesNothing) {
    DataSet d = soundData();
    d.rooms = {room("101", "20")};
    d.writeTo(dir.path());
    std::filesystem::remove(dir.path() / "ROOMDSCR.DAT");
    // Names match in any case, as the screens find them.
    std::filesystem::rename(dir.path() / "EVENT.DAT", dir.path() / "event.dat");
    // Taken after the removal and the rename, so any difference found later comes from the run
    // itself.
    const std::string before = listing();

    EXPECT_EQ(run(), check::kProblemsFound);
    // Five problems: one for the missing file, then one for each of the two events and two
    // schedules that name a room.
    EXPECT_EQ(out.str(),
              "ROOMDSCR.DAT: the file is missing, but EVENT.DAT holds 2 records in use\n"
              "EVENT.DAT record 1: room 101 is not in the room catalogue\n"
              "EVENT.DAT record 2: room 102 is not in the room catalogue\n"
              "ROOMSCHD.DAT record 1: room 101 is not in the room catalogue\n"
              "ROOMSCHD.DAT record 2: room 102 is not in the room catalogue\n"
              "5 problems found.\n");
    EXPECT_EQ(err.str(), "");
    // A missing file is an empty one, and is not created.
    EXPECT_EQ(listing(), before);
}

TEST_F(CheckCommand, SoundFilesAreCleanAndNoFilesAreNoSet) {
    // A script run in the wrong directory must not see a clean set.
    EXPECT_EQ(run(), check::kUnreadable);
    EXPECT_EQ(err.str(), "talvero: " + dir.path().string() + " holds no Talvero data files\n");
    // The refused run must leave nothing behind, not even a lock file.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    soundData().writeTo(dir.path());
    EXPECT_EQ(run(), check::kClean);
    // The stream was not cleared after the first run, so this also shows that the refused run
    // printed nothing to it.
    EXPECT_EQ(out.str(), "No problems found.\n");
}

// check and the screens tell a directory alike: without the property list,
// empty record files and the lock's file are no data (a script in the wrong
// directory, or one where the clerk never agreed to make the files).
TEST(CheckOfADirectory, TellsWhatItHoldsAsTheScreensDo) {
    // One directory, with the state the screens must see and the status the check must return for
    // it. The list of files must not be empty, since the last name labels the case. The third row
    // shows that a single free booking record already counts as data, while empty record files do
    // not.
    struct Case {
        std::vector<std::pair<std::string, std::string>> files;
        DataSetState screens;
        int status;
    };
    const Case cases[] = {
        {{{"TALVERO.LCK", ""}}, DataSetState::New, check::kUnreadable},
        {{{"TALVERO.LCK", ""}, {"BOOKING.DAT", ""}, {"event.dat", ""}}, DataSetState::New, check::kUnreadable},
        {{{"BOOKING.DAT", freeBooking()}}, DataSetState::NoPropertyList, check::kProblemsFound},
        {{{"PROPARAY.DAT", ""}}, DataSetState::Ready, check::kClean},
        {{{"PROPARAY.DAT", ""}, {"EVENT.DAT", ""}}, DataSetState::Ready, check::kClean},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the directory is examined.
        for (const auto& [name, bytes] : c.files) std::ofstream(dir.path() / name, std::ios::binary) << bytes;
        SCOPED_TRACE(c.files.back().first);
        platform::Faults faults;
        const platform::FileSystem files(dir.path(), faults);
        EXPECT_EQ(dataSetState(files), c.screens);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(check::runCheck(dir.path(), false, out, err), c.status);
        if (c.screens == DataSetState::New) {
            EXPECT_EQ(err.str(), "talvero: " + dir.path().string() + " holds no Talvero data files\n");
        }
    }
}

// 40 bookings whose events are gone and a torn schedule file: the causes
// lead, and each run of one kind is cut after five lines unless all are
// asked for.
TEST_F(CheckCommand, CausesComeFirstAndLongRunsAreCut) {
    DataSet d = soundData();
    // Booking n names event n, so each of the 40 gives its own line of the same kind once the
    // event file is gone.
    for (int n = 2; n <= 40; ++n) d.bookings.push_back(booking("JONES", "AK", "", "19950601", "5559876", n, 1));
    d.missing = {snapshot::DataFile::Event};
    d.writeTo(dir.path());
    // Appending leaves the two schedules whole and adds four bytes behind them, reported as
    // partial record 3.
    std::ofstream(dir.path() / "ROOMSCHD.DAT", std::ios::app | std::ios::binary) << "torn";
    EXPECT_EQ(run(), check::kProblemsFound);
    std::string expected =
        "EVENT.DAT: the file is missing, but BOOKING.DAT holds 40 records in use\n"
        "ROOMSCHD.DAT record 3: partial record of 4 bytes at the end of the file; the program does not read "
        "it\n";
    for (int n = 1; n <= 5; ++n) {
        expected += "BOOKING.DAT record " + std::to_string(n) + ": FirstEventRec " + std::to_string(n) +
                    " names no record of EVENT.DAT\n";
    }
    expected +=
        "... and 35 more like this\n"
        "ROOMSCHD.DAT record 1: half hours 09:00-10:00: booked for booking 1, but no event holds them\n"
        "ROOMSCHD.DAT record 2: half hours 14:00-15:30: booked for booking 1, but no event holds them\n"
        "44 problems found.\n";
    EXPECT_EQ(out.str(), expected);

    // Without this the second output would follow the first, and the search for "more like this"
    // would find the earlier text.
    out.str("");
    EXPECT_EQ(run(true), check::kProblemsFound);
    const std::string every = out.str();
    EXPECT_NE(every.find("BOOKING.DAT record 40: FirstEventRec 40 names no record of EVENT.DAT\n"), std::string::npos);
    EXPECT_EQ(every.find("more like this"), std::string::npos);
    // 44 problem lines and the closing count.
    EXPECT_EQ(std::count(every.begin(), every.end(), '\n'), 45);
}

TEST_F(CheckCommand, RecordTextsAreShownInUtf8) {
    DataSet d = soundData();
    // The literal is split after \x82 because a hex escape takes in every hex digit that follows,
    // and the A of "ANCE" is one.
    d.rooms.push_back(
        room("S\x82"
             "ANCE",
             "10"));  // code page 437 e-acute
    d.rooms.push_back(
        room("S\x82"
             "ANCE",
             "12"));
    d.writeTo(dir.path());
    EXPECT_EQ(run(), check::kProblemsFound);
    // Byte 82 of the record comes out as the two UTF-8 bytes c3 a9. The new rooms are records 3
    // and 4, and the later one is reported against the first.
    EXPECT_EQ(out.str(),
              "ROOMDSCR.DAT record 4: room S\xc3\xa9"
              "ANCE is stored again (first in record 3)\n"
              "1 problem found.\n");
}

TEST_F(CheckCommand, AFileThatCannotBeReadIsStatusTwo) {
    // A directory under a data file's name exists but cannot be read as a file. That must end the
    // run with an error and no findings, rather than be treated as a missing file.
    std::filesystem::create_directory(dir.path() / "BOOKING.DAT");
    EXPECT_EQ(run(), check::kUnreadable);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "talvero: cannot read BOOKING.DAT: BOOKING.DAT is not a regular file\n");
}

}  // namespace
