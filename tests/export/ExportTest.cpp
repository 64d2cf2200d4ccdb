// talvero export: the events as CSV and as iCalendar, checked against the
// literal text, and the filters.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "export/Csv.h"
#include "export/Export.h"
#include "export/Ics.h"
#include "export/Selection.h"
#include "platform/Version.h"
#include "support/DataSet.h"
#include "support/TestApp.h"

namespace {

using namespace fixture;

// SMITH's booking 1: room 101 on 21 June 14:00-15:30 and room 102 on
// 20 June 09:00-10:00. JONES's booking 2: room 101 on 30 June to midnight.
DataSet week() {
    // Records refer to one another by position, counted from 1. A booking ends with its first
    // event and its number of events; an event starts with its booking, the next event of that
    // booking (0 ends the chain) and its schedule record. SMITH's chain thus runs from event 1 to
    // event 2. Half hour 17 of a span starts at 09:00, so 17 to 18 is 09:00-10:00 and 45 to 46
    // ends at midnight.
    return DataSet{
        .rooms = {room("101", "20"), room("102", "10")},
        .bookings = {booking("SMITH", "JB", "Board, \"Q2\" caf\x82", "19950601", "5551234", 1, 2),
                     booking("JONES", "AK", "", "19950601", "5559876", 3, 1)},
        .events = {event(1, 2, 1, "101", "19950621", "02:00p", "03:30p", 1),
                   event(1, 0, 2, "102", "19950620", "09:00a", "10:00a", 2),
                   event(2, 0, 3, "101", "19950630", "11:00p", "12:00p", 1)},
        .schedules = {schedule("101", "19950621", span(27, 29, 1)), schedule("102", "19950620", span(17, 18, 1)),
                      schedule("101", "19950630", span(45, 46, 2))},
    };
}

// Selects from bytes in memory, so no directory is needed. Record numbers reported as left out are
// collected in skipped; with the default null they are dropped, so a test that cares about them
// has to pass a vector.
std::vector<exporter::Entry> select(const DataSet& d, const exporter::Filter& filter = {},
                                    std::vector<int>* skipped = nullptr) {
    return exporter::selectEvents(snapshot::Source::ofBytes(d.bytes()), filter,
                                  [skipped](int record, const std::string&) {
                                      if (skipped) skipped->push_back(record);
                                  });
}

// Keeps the order of the entries, so a comparison checks the sorting as well as the choice.
std::vector<int> records(const std::vector<exporter::Entry>& entries) {
    std::vector<int> out;
    for (const auto& e : entries) out.push_back(e.record);
    return out;
}

TEST(Export, CsvHasAHeaderAndOneQuotedRowPerEventInDateOrder) {
    const auto entries = select(week());
    ASSERT_EQ(entries.size(), 3u);
    // Record 2 comes first because its date is the earliest. Only the notes with a comma and
    // quotation marks are quoted, with the inner marks doubled; JONES's empty notes leave two
    // commas side by side. The stored byte 82 becomes the two UTF-8 bytes of an accented e.
    EXPECT_EQ(exporter::toCsv(entries, false),
              "date,start,end,room,last name,initials,phone,notes,id\r\n"
              "1995-06-20,1995-06-20 09:00,1995-06-20 10:00,102,SMITH,JB,5551234,\"Board, \"\"Q2\"\" "
              "caf\xc3\xa9\"," +
                  exporter::uidOf(entries[0]) +
                  "\r\n"
                  "1995-06-21,1995-06-21 14:00,1995-06-21 15:30,101,SMITH,JB,5551234,\"Board, \"\"Q2\"\" "
                  "caf\xc3\xa9\"," +
                  exporter::uidOf(entries[1]) +
                  "\r\n"
                  "1995-06-30,1995-06-30 23:00,1995-07-01 00:00,101,JONES,AK,5559876,," +
                  exporter::uidOf(entries[2]) + "\r\n");
}

// A cell a spreadsheet would run as a formula is shown as text, unless the
// cells are asked for as stored; control bytes, CR and LF among them, are
// their code page symbols and break no row.
TEST(Export, CsvCellsAreNeverFormulas) {
    struct Case {
        const char* notes;
        const char* guarded;
        const char* raw;
    };
    // The guard is an apostrophe in front of the text, inside the quotation marks where the cell
    // is quoted. a=b needs none, as its sign is not the first character. In the last case both
    // forms are equal, since the control bytes have already become symbols.
    const Case cases[] = {
        {"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\"", "\"=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
        {"+1 555", "'+1 555", "+1 555"},
        {"-2+3", "'-2+3", "-2+3"},
        {"@SUM(A1)", "'@SUM(A1)", "@SUM(A1)"},
        {"a=b", "a=b", "a=b"},
        {"\r\nline\t", "\xe2\x99\xaa\xe2\x97\x99line\xe2\x97\x8b", "\xe2\x99\xaa\xe2\x97\x99line\xe2\x97\x8b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notes);
        DataSet d = week();
        // Keeps first event 3 and count 1 as in week(), so the event still hangs on this booking.
        d.bookings[1] = booking("JONES", "AK", c.notes, "19950601", "5559876", 3, 1);
        const auto entries = select(d, {{}, {}, {}, "JONES"});
        ASSERT_EQ(entries.size(), 1u);
        for (const bool raw : {false, true}) {
            const std::string csv = exporter::toCsv(entries, raw);
            // Takes all that follows the header, not just one line, so notes that split the row
            // would fail the comparison.
            const std::string row = csv.substr(csv.find("\r\n") + 2);
            EXPECT_EQ(row, std::string("1995-06-30,1995-06-30 23:00,1995-07-01 00:00,101,JONES,AK,5559876,") +
                               (raw ? c.raw : c.guarded) + "," + exporter::uidOf(entries[0]) + "\r\n");
        }
    }
}

TEST(Export, IcsHasOneEventEachWithFloatingTimes) {
    DataSet d = week();
    // Made a day later than SMITH's booking, which shows that DTSTAMP follows the booking's date
    // and not the day of the export. The semicolon and the backslash have to come out escaped in
    // SUMMARY.
    d.bookings[1] = booking("JONES", "AK", "Interview; room\\desk", "19950602", "5559876", 3, 1);
    const auto entries = select(d);
    ASSERT_EQ(entries.size(), 3u);
    const std::string text = exporter::toIcs(entries);
    // Start and end carry no Z and no zone, so 14:00 is 14:00 on the reader's own clock; DTSTAMP
    // is the booking's date at midnight UTC. The version is spliced in so that a new one does not
    // break the test.
    const std::string expected =
        "BEGIN:VCALENDAR\r\n"
        "VERSION:2.0\r\n"
        "PRODID:-//Talvero//Talvero " +
        std::string(cli::kVersion) +
        "//EN\r\n"
        "BEGIN:VEVENT\r\n"
        "UID:" +
        exporter::uidOf(entries[0]) +
        "\r\n"
        "DTSTAMP:19950601T000000Z\r\n"
        "DTSTART:19950620T090000\r\n"
        "DTEND:19950620T100000\r\n"
        "LOCATION:102\r\n"
        "SUMMARY:Board\\, \"Q2\" caf\xc3\xa9\r\n"
        "DESCRIPTION:Booked for: SMITH JB\\nPhone: 5551234\r\n"
        "END:VEVENT\r\n"
        "BEGIN:VEVENT\r\n"
        "UID:" +
        exporter::uidOf(entries[1]) +
        "\r\n"
        "DTSTAMP:19950601T000000Z\r\n"
        "DTSTART:19950621T140000\r\n"
        "DTEND:19950621T153000\r\n"
        "LOCATION:101\r\n"
        "SUMMARY:Board\\, \"Q2\" caf\xc3\xa9\r\n"
        "DESCRIPTION:Booked for: SMITH JB\\nPhone: 5551234\r\n"
        "END:VEVENT\r\n"
        "BEGIN:VEVENT\r\n"
        "UID:" +
        exporter::uidOf(entries[2]) +
        "\r\n"
        "DTSTAMP:19950602T000000Z\r\n"
        "DTSTART:19950630T230000\r\n"
        "DTEND:19950701T000000\r\n"
        "LOCATION:101\r\n"
        "SUMMARY:Interview\\; room\\\\desk\r\n"
        "DESCRIPTION:Booked for: JONES AK\\nPhone: 5559876\r\n"
        "END:VEVENT\r\n"
        "END:VCALENDAR\r\n";
    EXPECT_EQ(text, expected);
}

// A UID names one event: the same in the next export, even after other
// bookings came and went, and another for a new event in a reused record.
TEST(Export, UidsStayWithTheirEvents) {
    DataSet d = week();
    const auto first = select(d);
    // Readable for a person: the date, the start and the record come first.
    EXPECT_EQ(exporter::uidOf(first[0]).substr(0, 16), "19950620T0900-2-");
    // Both events are SMITH's, so the booking alone can not make a UID.
    EXPECT_NE(exporter::uidOf(first[0]), exporter::uidOf(first[1]));

    // JONES's event is deleted and its record reused by BROWN in 102.
    d.bookings[1] = booking("BROWN", "C", "", "19950602", "5550000", 3, 1);
    // Record, date and start stay those of JONES's event, so the readable beginning is again
    // 19950630T2300-3- and the two UIDs can differ only in what follows it.
    d.events[2] = event(2, 0, 3, "102", "19950630", "11:00p", "12:00p", 1);
    d.schedules[2] = schedule("102", "19950630", span(45, 46, 2));
    d.bookings.push_back(booking("GREEN", "D", "", "19950602", "5550001", 4, 1));
    d.events.push_back(event(3, 0, 2, "102", "19950620", "10:00a", "11:00a", 1));
    const auto second = select(d);
    // Record 4 starts at 10:00 on the day record 2 starts at 09:00, so it sorts between 2 and 1.
    // That moves record 1 from position 1 to position 2 in the comparisons below.
    ASSERT_EQ(records(second), (std::vector<int>{2, 4, 1, 3}));
    EXPECT_EQ(exporter::uidOf(second[0]), exporter::uidOf(first[0]));
    EXPECT_EQ(exporter::uidOf(second[2]), exporter::uidOf(first[1]));
    EXPECT_NE(exporter::uidOf(second[3]), exporter::uidOf(first[2]));
}

TEST(Export, FiltersPickDatesRoomAndName) {
    struct Case {
        const char* name;
        // Filled in the order first date, last date, room, last name; an empty place sets no
        // limit.
        exporter::Filter filter;
        std::vector<int> records;
    };
    // Both dates are inclusive, so 19950621 to 19950621 still finds record 1. A room has to match
    // whole: 10 does not find 101. In the last case record 2 fails on the room and record 3 on the
    // name.
    const std::vector<Case> cases = {
        {"everything", {}, {2, 1, 3}},
        {"from a date on", {"19950621", {}, {}, {}}, {1, 3}},
        {"up to a date", {{}, "19950621", {}, {}}, {2, 1}},
        {"one day", {"19950621", "19950621", {}, {}}, {1}},
        {"a room in any case", {{}, {}, "101", {}}, {1, 3}},
        {"a room that is not there", {{}, {}, "10", {}}, {}},
        {"a last name in any case", {{}, {}, {}, "jones"}, {3}},
        {"all of them", {"19950601", "19950630", "101", "Smith"}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(records(select(week(), c.filter)), c.records);
    }
}

TEST(Export, EndsAtMidnightRollOverMonthAndYear) {
    DataSet d = week();
    // As an end, 12:00p is the midnight after the event's date, so the end falls on the next day,
    // here in the next year.
    d.events[2] = event(2, 0, 3, "101", "19951231", "09:30a", "12:00p", 1);
    d.schedules[2] = schedule("101", "19951231", span(18, 46, 2));
    const auto entries = select(d, {"19951231", {}, {}, {}});
    ASSERT_EQ(entries.size(), 1u);
    const std::string csv = exporter::toCsv(entries, false);
    EXPECT_EQ(csv.substr(csv.find("\r\n") + 2), "1995-12-31,1995-12-31 09:30,1996-01-01 00:00,101,JONES,AK,5559876,," +
                                                    exporter::uidOf(entries[0]) + "\r\n");
}

TEST(Export, BrokenEventsAndEventsOfNoBookingAreLeftOut) {
    DataSet d = week();
    d.events[0] = event(1, 2, 1, "101", "19950621", "02:00p", "3:30pm", 1);   // no time of day
    d.events[1] = event(9, 0, 2, "102", "19950620", "09:00a", "10:00a", 2);   // but the chain still holds it
    d.bookings[1] = booking("JONES", "AK", "", "19950601", "5559876", 7, 1);  // its event is on no chain
    std::vector<int> skipped;
    const auto entries = select(d, {}, &skipped);
    // A chain decides whether an event is booked, not the booking number in the event. Record 2
    // names booking 9, which does not exist, but is reached from booking 1 through record 1,
    // although record 1 is itself left out. Record 3 names booking 2, whose chain now starts at 7
    // and misses it.
    EXPECT_EQ(skipped, (std::vector<int>{1, 3}));
    EXPECT_EQ(records(entries), std::vector<int>{2});
}

TEST(Export, TheCommandReadsTheDirectoryAndWritesNothing) {
    TempDir dir;
    week().writeTo(dir.path());
    std::ostringstream out;
    std::ostringstream err;
    exporter::Options options;
    options.format = exporter::Format::Ics;
    options.filter.name = "JONES";
    EXPECT_EQ(exporter::runExport(options, dir.path(), out, err), 0);
    EXPECT_NE(out.str().find("DTSTART:19950630T230000\r\n"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("SMITH"), std::string::npos);
    EXPECT_NE(out.str().find("\r\nDTSTAMP:"), std::string::npos);
    EXPECT_EQ(err.str(), "");

    // An event left out is named, and the status says so.
    DataSet broken = week();
    broken.events[0] = event(1, 2, 1, "101", "19950621", "02:00p", "3:30pm", 1);
    broken.writeTo(dir.path());
    std::ostringstream some;
    // Lifts the name filter, so SMITH's events, the broken one among them, are asked for too.
    options.filter.name.reset();
    EXPECT_EQ(exporter::runExport(options, dir.path(), some, err), exporter::kEventsLeftOut);
    EXPECT_EQ(err.str(),
              "talvero: EVENT.DAT record 1 is left out: its date or times are not valid (talvero check tells "
              "more)\n");
    const std::string shown = some.str();
    EXPECT_EQ(shown.find("DTSTART:19950621T"), std::string::npos);
    EXPECT_NE(shown.find("DTSTART:19950620T090000"), std::string::npos);
    EXPECT_NE(shown.find("DTSTART:19950630T230000"), std::string::npos);
    err.str("");

    // A directory under the file's name exists but can not be read as a file, which forces a read
    // failure. The output has to stay empty then, as part of an export could pass for a whole one.
    std::filesystem::remove(dir.path() / "EVENT.DAT");
    std::filesystem::create_directory(dir.path() / "EVENT.DAT");
    std::ostringstream none;
    EXPECT_EQ(exporter::runExport(options, dir.path(), none, err), 2);
    EXPECT_EQ(none.str(), "");
    EXPECT_EQ(err.str(), "talvero: cannot read EVENT.DAT: EVENT.DAT is not a regular file\n");
}

}  // namespace
