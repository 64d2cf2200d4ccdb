// talvero export --feeds: a calendar per room, per person and of all events
// in one directory, each read back by libical; rewritten only when changed;
// and the export of files that a change left half done.
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <libical/ical.h>

#include "export/Export.h"
#include "export/Feeds.h"
#include "platform/Journal.h"
#include "support/DataSet.h"
#include "support/TestApp.h"

namespace {

using namespace fixture;
namespace fs = std::filesystem;

// Rooms 101, 102 and an empty "A/..": SMITH in 101 and 102, a clerk-typed
// name with a slash and an accent in 101.
DataSet rooms() {
    return DataSet{
        .rooms = {room("101", "20"), room("102", "10"), room("A/..", "4")},
        .bookings = {booking("SMITH", "JB", "Board", "19950601", "5551234", 1, 2),
                     booking("O'NEIL/B\x82", "AK", "", "19950601", "5559876", 3, 1)},
        .events = {event(1, 2, 1, "101", "19950621", "02:00p", "03:30p", 1),
                   event(1, 0, 2, "102", "19950620", "09:00a", "10:00a", 2),
                   event(2, 0, 3, "101", "19950630", "11:00p", "12:00p", 1)},
        .schedules = {schedule("101", "19950621", span(27, 29, 1)), schedule("102", "19950620", span(17, 18, 1)),
                      schedule("101", "19950630", span(45, 46, 2))},
    };
}

// The number of events of a calendar as libical parses it; fails the test
// on anything libical finds wrong.
int parsedEvents(const std::string& text) {
    icalcomponent* calendar = icalparser_parse_string(text.c_str());
    EXPECT_NE(calendar, nullptr);
    if (!calendar) return -1;
    EXPECT_EQ(icalcomponent_isa(calendar), ICAL_VCALENDAR_COMPONENT);
    EXPECT_EQ(icalcomponent_count_errors(calendar), 0) << text;
    int events = 0;
    for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        EXPECT_NE(icalcomponent_get_uid(e), nullptr);
        EXPECT_FALSE(icaltime_is_null_time(icalcomponent_get_dtstart(e)));
        ++events;
    }
    icalcomponent_free(calendar);
    return events;
}

class Feeds : public ::testing::Test {
protected:
    TempDir data;
    TempDir feeds;
    std::ostringstream out;
    std::ostringstream err;

    int run() {
        exporter::Options options;
        options.format = exporter::Format::Ics;
        options.feeds = feeds.path();
        return exporter::runExport(options, data.path(), out, err);
    }

    std::map<std::string, int> eventsByFeed() const {
        std::map<std::string, int> found;
        for (const auto& entry : fs::directory_iterator(feeds.path())) {
            // The board's pages stand beside the feeds.
            if (entry.path().extension() == ".html") continue;
            found[entry.path().filename().string()] = parsedEvents(readBytes(entry.path()));
        }
        return found;
    }
};

TEST_F(Feeds, ACalendarPerRoomPersonAndAllThatLibicalReads) {
    rooms().writeTo(data.path());
    ASSERT_EQ(run(), exporter::kExported) << err.str();
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "");
    // Only letters and digits of a typed text reach a file name.
    const std::map<std::string, int> expected = {
        {"all.ics", 3},          {"room-101.ics", 2},
        {"room-102.ics", 1},     {"room-A_2F_2E_2E.ics", 0},
        {"person-SMITH.ics", 2}, {"person-O_27NEIL_2FB_C3_A9.ics", 1},
    };
    EXPECT_EQ(eventsByFeed(), expected);
}

TEST_F(Feeds, OnlyChangedFeedsAreRewrittenAndGoneOnesEmptied) {
    rooms().writeTo(data.path());
    ASSERT_EQ(run(), exporter::kExported);
    const fs::path smith = feeds.path() / "person-SMITH.ics";
    const fs::path room102 = feeds.path() / "room-102.ics";
    const auto smithTime = fs::last_write_time(smith);
    const std::string room102Before = readBytes(room102);
    // Marks what this run rewrites: an untouched file keeps its old time.
    const auto past = smithTime - std::chrono::hours(1);
    for (const auto& entry : fs::directory_iterator(feeds.path())) fs::last_write_time(entry.path(), past);

    // The second person's event goes, with the person.
    DataSet d = rooms();
    d.bookings.pop_back();
    d.events.pop_back();
    d.schedules.pop_back();
    d.writeTo(data.path());
    ASSERT_EQ(run(), exporter::kExported) << err.str();
    EXPECT_EQ(fs::last_write_time(smith), past);
    EXPECT_EQ(fs::last_write_time(room102), past);
    EXPECT_EQ(readBytes(room102), room102Before);
    EXPECT_NE(fs::last_write_time(feeds.path() / "room-101.ics"), past);
    const auto found = eventsByFeed();
    EXPECT_EQ(found.at("person-O_27NEIL_2FB_C3_A9.ics"), 0);
    EXPECT_EQ(found.at("room-101.ics"), 1);
    EXPECT_EQ(found.size(), 6u) << "nothing is written beside the feeds";
}

// What someone else put under the name of a feed or of a board page in the
// feed directory (a link to a private file, a directory, a second name of a
// file) is named and left alone; every other file is written, and the
// status says that something was left.
TEST_F(Feeds, AnEntryThatIsNotAFeedOfOursIsLeftAlone) {
    rooms().writeTo(data.path());
    TempDir home;
    const fs::path secret = home.path() / "secret.txt";
    writeBytes(secret, "the clerk's own words");
    fs::create_symlink(secret, feeds.path() / "room-101.ics");
    fs::create_symlink(secret, feeds.path() / "room-old.ics");
    fs::create_directory(feeds.path() / "person-SMITH.ics");
    fs::create_symlink(secret, feeds.path() / "index.html");
    fs::create_symlink(secret, feeds.path() / "room-old.html");
    writeBytes(feeds.path() / "notes.txt", "kept as it is");
    fs::create_hard_link(feeds.path() / "notes.txt", feeds.path() / "room-102.html");
    EXPECT_EQ(run(), exporter::kEventsLeftOut);
    for (const char* name :
         {"room-101.ics", "room-old.ics", "person-SMITH.ics", "index.html", "room-old.html", "room-102.html"}) {
        EXPECT_NE(err.str().find((feeds.path() / name).string() + " is not a regular file of this account; it was "
                                                                  "left alone"),
                  std::string::npos)
            << err.str();
    }
    EXPECT_EQ(readBytes(secret), "the clerk's own words");
    EXPECT_TRUE(fs::is_symlink(feeds.path() / "room-101.ics"));
    EXPECT_TRUE(fs::is_directory(feeds.path() / "person-SMITH.ics"));
    EXPECT_EQ(parsedEvents(readBytes(feeds.path() / "all.ics")), 3);
    EXPECT_EQ(parsedEvents(readBytes(feeds.path() / "room-102.ics")), 1);
    EXPECT_EQ(readBytes(feeds.path() / "notes.txt"), "kept as it is");
    EXPECT_TRUE(fs::is_symlink(feeds.path() / "index.html"));
    EXPECT_NE(readBytes(feeds.path() / "room-101.html").find("<h1>Room 101</h1>"), std::string::npos);
}

// A file that the others need gone: no event may pass for deleted, so
// nothing is written, the feeds as the run before left them, and the file
// is named.
TEST_F(Feeds, ADamagedSetLeavesTheFeedsAndWritesNothing) {
    const struct {
        snapshot::DataFile missing;
        const char* said;
    } cases[] = {
        {snapshot::DataFile::Event,
         "talvero: EVENT.DAT: the file is missing, but BOOKING.DAT holds 2 records in use\n"},
        {snapshot::DataFile::Booking,
         "talvero: BOOKING.DAT: the file is missing, but EVENT.DAT holds 3 records in use\n"},
    };
    rooms().writeTo(data.path());
    ASSERT_EQ(run(), exporter::kExported);
    std::map<std::string, std::string> before;
    for (const auto& entry : fs::directory_iterator(feeds.path()))
        before[entry.path().filename().string()] = readBytes(entry.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(snapshot::fileName(c.missing));
        rooms().writeTo(data.path());
        fs::remove(data.path() / snapshot::fileName(c.missing));
        err.str("");
        EXPECT_EQ(run(), exporter::kFailed);
        EXPECT_EQ(err.str(), std::string(c.said) + "talvero: nothing is exported (talvero check tells more)\n");
        std::map<std::string, std::string> after;
        for (const auto& entry : fs::directory_iterator(feeds.path()))
            after[entry.path().filename().string()] = readBytes(entry.path());
        EXPECT_EQ(after, before);

        for (const exporter::Format format : {exporter::Format::Csv, exporter::Format::Ics}) {
            exporter::Options options;
            options.format = format;
            std::ostringstream written;
            std::ostringstream told;
            EXPECT_EQ(exporter::runExport(options, data.path(), written, told), exporter::kFailed);
            EXPECT_EQ(written.str(), "");
            EXPECT_NE(told.str().find(c.said), std::string::npos) << told.str();
        }
    }
}

TEST_F(Feeds, AFeedDirectoryThatIsNotThereIsStatusTwo) {
    rooms().writeTo(data.path());
    fs::remove(feeds.path());
    EXPECT_EQ(run(), exporter::kFailed);
    EXPECT_EQ(err.str(), "talvero: the feed directory " + feeds.path().string() + " does not exist\n");
}

// Killed in the middle of a purge: SMITH's second event freed in EVENT.DAT
// and its half hours in ROOMSCHD.DAT, the journal still holding them. The
// export shows the files as they were, says so, and writes nothing.
TEST(Export, AChangeThatDidNotFinishIsUndoneInMemory) {
    TempDir dir;
    const DataSet before = rooms();
    DataSet during = before;
    during.events[1] = freeEvent();
    during.schedules[1] = freeSchedule();
    using Entry = platform::JournalEntry;
    during.journal = platform::encodeJournal(
        {{
             {Entry::Kind::Patched, true, true, "EVENT.DAT", 3 * 43, {{43, before.events[1]}}},
             {Entry::Kind::Patched, true, true, "ROOMSCHD.DAT", 3 * 354, {{354, before.schedules[1]}}},
             {Entry::Kind::Patched, false, true, "EVENT.TMP", 0, {}},
         },
         false});
    during.writeTo(dir.path());
    const std::string eventsOnDisk = readBytes(dir.path() / "EVENT.DAT");

    exporter::Options options;
    options.format = exporter::Format::Csv;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(exporter::runExport(options, dir.path(), out, err), exporter::kExported);
    EXPECT_NE(out.str().find("1995-06-20,1995-06-20 09:00,1995-06-20 10:00,102,SMITH"), std::string::npos) << out.str();
    EXPECT_EQ(err.str(),
              "talvero: TALVERO.JNL holds a change that did not finish; the export shows the files as they "
              "were before it (nothing is written: the next start of the screens puts them back)\n");
    EXPECT_EQ(readBytes(dir.path() / "EVENT.DAT"), eventsOnDisk);
    EXPECT_TRUE(fs::exists(dir.path() / "TALVERO.JNL"));
}

TEST(Export, FeedNamesKeepOnlyLettersAndDigits) {
    EXPECT_EQ(exporter::feedName("101"), "101");
    EXPECT_EQ(exporter::feedName("../x y_z.ics"), "_2E_2E_2Fx_20y_5Fz_2Eics");
    EXPECT_EQ(exporter::feedName(""), "");
}

}  // namespace
