// The room board that export --feeds writes beside the feeds: where a
// booking is drawn, what is escaped, the room pages and their links, and
// pages rewritten only when what they show changed.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "export/Export.h"
#include "export/FolderWriter.h"
#include "support/DataSet.h"
#include "support/TestApp.h"

namespace {

using namespace fixture;
namespace fs = std::filesystem;

// Runs the calendar export on small made-up data sets and reads back the HTML pages it leaves,
// then tries the folder writer by itself. A board test fills one temporary folder with data files,
// exports into a second one through the fixture and compares the pages as text, with helpers that
// boil a table row down to a short string. What counts as today is passed in, so it does not come
// from the clock. The writer is used in a set order, first the writes and then finish, because a
// writer dropped before finish leaves the folder as it was.
constexpr const char* kToday = "19950620";

// Booking b (1-based) with its one event, record b of EVENT.DAT.
struct OneEvent {
    // Dates are YYYYMMDD and times are twelve-hour with a or p at the end. An end of 12:00p is
    // noon after a morning start and midnight after an afternoon one.
    std::string name, inits, notes, room, date, start, end;
};

// Gives each event a booking of its own, tied to it by number: the third entry becomes booking 3,
// and its event names 3. The rooms share the same seats and equipment, so a test that needs others
// replaces the room afterwards.
DataSet dataOf(const std::vector<std::string>& rooms, const std::vector<OneEvent>& events) {
    DataSet d;
    for (const std::string& r : rooms) d.rooms.push_back(room(r, "12", {"Projector"}));
    for (std::size_t i = 0; i < events.size(); ++i) {
        const OneEvent& e = events[i];
        const int b = static_cast<int>(i + 1);
        d.bookings.push_back(booking(e.name, e.inits, e.notes, "19950601", "5551234", b, 1));
        // No schedule record: the board reads only the events' times.
        d.events.push_back(event(b, 0, 0, e.room, e.date, e.start, e.end, 1));
    }
    return d;
}

// The result starts with the opening text itself and stops just before the closing one. It is
// empty when the opening text is not found, and runs to the end of the text when the closing one
// is not.
std::string between(const std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) return "";
    const std::size_t end = text.find(to, at + from.size());
    return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The flag goes up before the character is added and down after it, so both brackets are dropped
// with the tag: '<span>A</span> B' gives 'A B'. Escaped characters such as &amp; stay as they are
// written.
std::string withoutTags(const std::string& html) {
    std::string out;
    bool inTag = false;
    for (char c : html) {
        if (c == '<') inTag = true;
        if (!inTag) out += c;
        if (c == '>') inTag = false;
    }
    return out;
}

// A room's row of one day in index.html, cell by cell: "4." for four free
// half hours, "[3 text]" for a booked cell over three.
std::string rowLayout(const std::string& index, const std::string& day, const std::string& roomPage) {
    const std::string section = between(index, "<section id=\"d" + day + "\">", "</section>");
    // The link in the row's header tells the rooms apart. A missing day and a missing room both
    // end as 'no row', because an empty section has no row to find either.
    const std::string row = between(section, "<tr><th scope=\"row\"><a href=\"" + roomPage + "\">", "</tr>");
    if (row.empty()) return "no row";
    std::string out;
    int free = 0;
    // Goes through the cells from left to right. The header is a th, so it is not met again, and
    // the search resumes one character on to get past the cell just read.
    for (std::size_t at = row.find("<td"); at != std::string::npos; at = row.find("<td", at + 1)) {
        const std::size_t open = row.find('>', at);
        const std::size_t close = row.find("</td>", open);
        // Taken without its closing bracket, so a cell with no attributes is exactly '<td'. That
        // is what marks a free half hour; a cell with attributes counts as booked.
        const std::string tag = row.substr(at, open - at);
        if (tag == "<td") {
            ++free;
            continue;
        }
        // A booked cell ends the run of free ones before it. With no free cell between two
        // bookings nothing is written, so they stand side by side as '][' in the layout.
        if (free > 0) out += std::to_string(free) + ".";
        free = 0;
        // The nine characters of the attribute's name, equals sign and quote are cut off, which
        // leaves the number. A booked cell must therefore have a colspan even over one half hour:
        // without it the text is empty and substr throws.
        out += "[" + between(tag, "colspan=\"", "\"").substr(9) + " " +
               withoutTags(row.substr(open + 1, close - open - 1)) + "]";
    }
    // The free cells after the last booking, or the whole row when nothing is booked.
    if (free > 0) out += std::to_string(free) + ".";
    return out;
}

// Gives each test a data folder and a feeds folder of its own. The data set has to be written
// before run is called; run may then be repeated on the same folders to see what a later export
// changes.
class Board : public ::testing::Test {
protected:
    TempDir data;
    TempDir feeds;
    // Both streams gather the output of all the runs in a test, as they are not emptied in
    // between.
    std::ostringstream out;
    std::ostringstream err;

    // Without a number of days the exporter's own default applies, which the first test pins to a
    // week. The result is the status of the export; messages go to err, so the tests print that
    // when a run fails.
    int run(std::optional<int> days = std::nullopt, const std::string& today = kToday) {
        exporter::Options options;
        options.format = exporter::Format::Ics;
        options.feeds = feeds.path();
        options.days = days;
        options.today = today;
        return exporter::runExport(options, data.path(), out, err);
    }
    std::string page(const std::string& name) const { return readBytes(feeds.path() / name); }
};

TEST_F(Board, ABookingIsOneCellOverItsHalfHoursInItsRoomsRow) {
    dataOf({"101", "102", "103", "104", "105", "106"},
           {
               {"SMITH", "JB", "", "101", kToday, "09:00a", "10:30a"},
               {"JONES", "", "", "102", kToday, "07:00a", "08:00a"},
               {"LATE", "LT", "", "103", kToday, "05:00p", "12:00p"},  // to midnight
               {"NOON", "N", "", "104", kToday, "11:00a", "12:00p"},   // to noon
               {"FIRST", "F", "", "105", kToday, "09:00a", "10:00a"},
               {"NEXT", "N", "", "105", kToday, "10:00a", "11:00a"},
               // Damaged files: two events at once in one room show as one.
               {"ONE", "O", "", "106", kToday, "09:00a", "11:00a"},
               {"TWO", "T", "", "106", kToday, "10:00a", "12:00p"},
               {"TOMORROW", "T", "", "101", "19950621", "01:00p", "01:30p"},
               {"ELSEWHERE", "E", "", "999", kToday, "09:00a", "10:00a"},  // not in the catalogue
               // The days before the board's and after them.
               {"BEFORE", "B", "", "101", "19950619", "09:00a", "10:00a"},
               {"AFTER", "A", "", "101", "19950627", "09:00a", "10:00a"},
           })
        .writeTo(data.path());
    ASSERT_EQ(run(), exporter::kExported) << err.str();
    const std::string index = page("index.html");
    // A row covers 07:00 to 24:00, which is 34 half hours, and the numbers of each layout add up
    // to that. SMITH from 09:00 to 10:30 has 4 free before, takes 3 and leaves 27. FIRST and NEXT
    // only touch at 10:00 and stay two cells, while ONE and TWO overlap and become a single cell
    // of 6 from 09:00 to 12:00.
    const std::pair<std::string, std::string> rows[] = {
        {"room-101.html", "4.[3 09:00–10:30 SMITH JB]27."},
        {"room-102.html", "[2 07:00–08:00 JONES]32."},
        {"room-103.html", "20.[14 17:00–24:00 LATE LT]"},
        {"room-104.html", "8.[2 11:00–12:00 NOON N]24."},
        {"room-105.html", "4.[2 09:00–10:00 FIRST F][2 10:00–11:00 NEXT N]26."},
        {"room-106.html", "4.[6 09:00–12:00 ONE O; TWO T]24."},
    };
    for (const auto& [roomPage, layout] : rows) EXPECT_EQ(rowLayout(index, kToday, roomPage), layout) << roomPage;
    EXPECT_EQ(rowLayout(index, "19950621", "room-101.html"), "12.[1 13:00–13:30 TOMORROW T]21.");
    // A room outside the catalogue has no row to be drawn in. The other two lie just beyond the
    // edges of the week: the 19th is the day before its first day, the 27th the day after its
    // last.
    for (const char* absent : {"ELSEWHERE", "BEFORE", "AFTER"}) EXPECT_EQ(index.find(absent), std::string::npos);
    // A week from today, each day written out, today first.
    EXPECT_NE(index.find("<caption>Tuesday 20 June 1995 (today)</caption>"), std::string::npos);
    EXPECT_NE(index.find("<caption>Monday 26 June 1995</caption>"), std::string::npos);
    EXPECT_EQ(index.find("27 June"), std::string::npos);
}

TEST_F(Board, EveryStoredTextIsShownAsTyped) {
    // The stored bytes are in the DOS character set, where 0x82 is é and 0x01 is ☺, and the pages
    // must show those characters. The notes hold a tag and both kinds of quotes, so that each
    // character with a meaning in HTML occurs in some field.
    DataSet d = dataOf({"R&D <2>"}, {{"CAF\x82", "A&B", "<b>\"Q&A\"</b> 'x'", "R&D <2>", kToday, "09:00a", "10:00a"}});
    // Puts markup into the seats and the equipment as well. The name has to stay the one the
    // booking uses, or the booking would not be drawn in this room.
    d.rooms[0] = room("R&D <2>", "8 <seats>", {"Q&A \x01"});
    d.writeTo(data.path());
    ASSERT_EQ(run(), exporter::kExported) << err.str();
    const std::string index = page("index.html");
    // In the file name each of the special characters becomes an underscore and its two hex
    // digits: & is 26, the space 20, < 3C and > 3E.
    const std::string roomPage = page("room-R_26D_20_3C2_3E.html");
    // The quotes must be escaped too, since the notes also go into a title attribute, which a bare
    // double quote would end early.
    const std::string notes = "&lt;b&gt;&quot;Q&amp;A&quot;&lt;/b&gt; &#39;x&#39;";
    EXPECT_NE(index.find("title=\"" + notes + "\""), std::string::npos) << index;
    EXPECT_NE(index.find(">R&amp;D &lt;2&gt;</a>"), std::string::npos);
    EXPECT_NE(index.find("CAFé A&amp;B</td>"), std::string::npos);
    EXPECT_NE(roomPage.find("<span class=\"n\">" + notes + "</span>"), std::string::npos) << roomPage;
    EXPECT_NE(roomPage.find("<p>Seats 8 &lt;seats&gt;. Q&amp;A ☺.</p>"), std::string::npos) << roomPage;
    for (const std::string& html : {index, roomPage}) {
        // The page has no b element of its own, so one found here could only come from the notes.
        EXPECT_EQ(html.find("<b>"), std::string::npos);
        EXPECT_EQ(html.find("<script"), std::string::npos);
    }
}

TEST_F(Board, ARoomPageHoldsItsDaysSideBySideAndLinksItsFeed) {
    dataOf({"101", "102"}, {{"SMITH", "JB", "Board", "101", "19950621", "09:00a", "10:30a"}}).writeTo(data.path());
    // Three days from today, so the table has a column each for the 20th, 21st and 22nd, and the
    // booking falls in the middle one.
    ASSERT_EQ(run(3), exporter::kExported) << err.str();
    const std::string html = page("room-101.html");
    EXPECT_NE(html.find("<caption>Room 101, Tuesday 20 June 1995 to Thursday 22 June 1995</caption>"),
              std::string::npos);
    // The second day's column: free at 08:30, then one cell over three rows
    // that the two rows after it leave out.
    EXPECT_NE(html.find("<tr><th scope=\"row\">08:30</th><td></td><td></td><td></td></tr>\n"
                        "<tr><th scope=\"row\">09:00</th><td></td><td class=\"b\" rowspan=\"3\" title=\"Board\">"
                        "<span class=\"sr\">Booked </span>SMITH JB<span class=\"n\">09:00–10:30</span>"
                        "<span class=\"n\">Board</span></td><td></td></tr>\n"
                        "<tr><th scope=\"row\">09:30</th><td></td><td></td></tr>\n"
                        "<tr><th scope=\"row\">10:00</th><td></td><td></td></tr>\n"
                        "<tr><th scope=\"row\">10:30</th><td></td><td></td><td></td></tr>\n"),
              std::string::npos)
        << html;
    // Both links are bare file names, so they hold as long as the pages and the feeds stay in one
    // folder.
    EXPECT_NE(html.find("<a href=\"room-101.ics\">"), std::string::npos);
    EXPECT_NE(html.find("<a href=\"index.html\">"), std::string::npos);
    EXPECT_TRUE(fs::exists(feeds.path() / "room-101.ics"));

    // A room without bookings: every half hour free on each of the days.
    std::string freeRows;
    // Hours 7 to 23 with two rows each make 34 rows, and each row has an empty cell for each of
    // the three days. Hours below 10 get a leading zero.
    for (int hour = 7; hour < 24; ++hour) {
        for (const char* minutes : {":00", ":30"})
            freeRows += "<tr><th scope=\"row\">" + std::string(hour < 10 ? "0" : "") + std::to_string(hour) + minutes +
                        "</th><td></td><td></td><td></td></tr>\n";
    }
    // The cut keeps its opening text, so the expected text has to begin with it too.
    EXPECT_EQ(between(page("room-102.html"), "<tbody>\n", "</tbody>"), "<tbody>\n" + freeRows);
}

TEST_F(Board, TheFootSaysWhenTheDataLastChangedNotWhenThePagesWereMade) {
    // The foot shows a clock time, which depends on the time zone, so the zone is fixed before the
    // export. tzset makes the C library take up the new value.
    setenv("TZ", "UTC0", 1);
    tzset();
    dataOf({"101"}, {}).writeTo(data.path());
    // Friday 30 June 1995, 12:34 UTC, the latest of the files.
    const auto changed = std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(804515640)));
    // These four are made two days older than the room file. A foot that took its time from one of
    // them would say 28 June instead of the 30th.
    for (const char* name : {"BOOKING.DAT", "EVENT.DAT", "ROOMSCHD.DAT", "PROPARAY.DAT"})
        fs::last_write_time(data.path() / name, changed - std::chrono::hours(48));
    fs::last_write_time(data.path() / "ROOMDSCR.DAT", changed);
    // Exports made for 20 June and for 1 July have to show the same time, since the data did not
    // change between them.
    for (const char* day : {kToday, "19950701"}) {
        ASSERT_EQ(run(std::nullopt, day), exporter::kExported) << err.str();
        for (const char* name : {"index.html", "room-101.html"})
            EXPECT_NE(page(name).find("<p>Bookings as of Friday 30 June 1995, 12:34.</p>"), std::string::npos)
                << page(name);
    }
}

// Tells whether a file was written again. The inode is kept beside the time because a new file put
// in the place of the old one has another inode, even when both were written within one tick of
// the clock.
struct Written {
    fs::file_time_type time;
    ino_t inode;
    bool operator==(const Written&) const = default;
};
Written writtenOf(const fs::path& file) {
    struct stat st {};
    // An EXPECT, since the ASSERT macros return without a value and do not compile in a function
    // that has one to give.
    EXPECT_EQ(::stat(file.c_str(), &st), 0) << file;
    return {fs::last_write_time(file), st.st_ino};
}

TEST_F(Board, APageIsRewrittenOnlyWhenWhatItShowsChangedAndAGoneRoomsPageSaysSo) {
    DataSet d = dataOf({"101", "102"}, {{"SMITH", "JB", "", "102", kToday, "09:00a", "10:30a"}});
    // The data files last changed at `when`.
    auto writeData = [&](std::chrono::hours when) {
        d.writeTo(data.path());
        for (const auto& entry : fs::directory_iterator(data.path()))
            fs::last_write_time(entry.path(), fs::file_time_type(when));
    };
    // Both sides of a comparison keep the same opening words, so only the time can make them
    // differ.
    auto stampOf = [&](const std::string& name) { return between(page(name), "Bookings as of ", "</p>"); };
    writeData(std::chrono::hours(1000));
    ASSERT_EQ(run(), exporter::kExported) << err.str();
    const std::vector<std::string> pages = {"index.html", "room-101.html", "room-102.html"};
    std::vector<Written> before;
    for (const std::string& name : pages) before.push_back(writtenOf(feeds.path() / name));
    ASSERT_EQ(run(), exporter::kExported);
    // The same data on the same day: neither the time nor the inode of a page may have moved.
    for (std::size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(writtenOf(feeds.path() / pages[i]), before[i]) << pages[i];

    // A booking in room 101: its page and the board tell the new time, room
    // 102's page is left with its own.
    const std::string room102 = page("room-102.html");
    d = dataOf({"101", "102"}, {{"SMITH", "JB", "", "102", kToday, "09:00a", "10:30a"},
                                {"JONES", "AK", "", "101", kToday, "01:00p", "02:00p"}});
    writeData(std::chrono::hours(1001));
    ASSERT_EQ(run(), exporter::kExported);
    // The data files are an hour newer, but nothing that room 102's page shows has changed. The
    // later time alone is no reason to write it again.
    EXPECT_EQ(writtenOf(feeds.path() / "room-102.html"), before[2]);
    EXPECT_EQ(page("room-102.html"), room102);
    EXPECT_NE(page("room-101.html").find("JONES AK"), std::string::npos);
    // Room 101 has taken the time of 1001 hours while room 102 still tells that of 1000.
    EXPECT_NE(stampOf("room-101.html"), stampOf("room-102.html"));
    EXPECT_EQ(stampOf("index.html"), stampOf("room-101.html"));

    // Takes room 102 out of the catalogue while SMITH's booking for it stays in the data. The name
    // must therefore go from the page because the room is gone, not because the booking is.
    d.rooms[1] = freeRoom();
    writeData(std::chrono::hours(1002));
    ASSERT_EQ(run(), exporter::kExported);
    const std::string gone = page("room-102.html");
    EXPECT_NE(gone.find("<h1>This room is no longer in the catalogue.</h1>"), std::string::npos) << gone;
    EXPECT_EQ(gone.find("SMITH"), std::string::npos);
    EXPECT_EQ(page("index.html").find("room-102.html"), std::string::npos);
    // Nothing is left beside the pages and the feeds.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(feeds.path())) names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    // The room that is gone keeps both its page and its feed, so neither link turns into a missing
    // file.
    EXPECT_EQ(names, (std::vector<std::string>{"all.ics", "index.html", "person-JONES.ics", "person-SMITH.ics",
                                               "room-101.html", "room-101.ics", "room-102.html", "room-102.ics"}));
}

TEST_F(Board, AnEmptyCatalogueSaysSo) {
    dataOf({}, {}).writeTo(data.path());
    // No rooms is not a failure: the export succeeds and the page is still written.
    ASSERT_EQ(run(), exporter::kExported) << err.str();
    EXPECT_NE(page("index.html").find("<p>The catalogue holds no rooms.</p>"), std::string::npos);
}

// The content of a file compared as it is given, in pieces larger and
// smaller than the part compared at a time.
TEST(FolderWriter, WritesAFileOnlyWhenItsContentDiffers) {
    // Counting numbers make a text that does not repeat itself, so comparing the wrong stretch of
    // it would show up as a difference.
    std::string big;
    for (int i = 0; big.size() < 200000; ++i) big += std::to_string(i) + ' ';
    std::string changedEarly = big;
    // The sign occurs nowhere in a text of digits and spaces, so putting it in is sure to change
    // the content. One change is near the start and one far in, at 150000 of some 200000 bytes.
    changedEarly[100] = '#';
    std::string changedLate = big;
    changedLate[150000] = '#';
    const struct {
        const char* what;
        std::optional<std::string> old;
        std::string content;
        bool rewritten;
    } cases[] = {
        {"no file yet", std::nullopt, big, true},     {"the same", big, big, false},
        {"the same, empty", "", "", false},           {"changed early", big, changedEarly, true},
        {"changed late", big, changedLate, true},     {"shorter", big, big.substr(0, 140000), true},
        {"longer", big.substr(0, 140000), big, true}, {"emptied", big, "", true},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const fs::path file = dir.path() / "page.html";
        if (c.old) writeBytes(file, *c.old);
        struct stat st {};
        // 0 stands for no file, so whatever inode is found afterwards counts as a new one.
        const ino_t oldInode = c.old && ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
        {
            // Lives in a block of its own, so the writer is gone by the time the folder is looked
            // at.
            exporter::FolderWriter folder(dir.path());
            folder.write("page.html", [&](exporter::FileOutput& out) {
                // In pieces of 1000 bytes.
                for (std::size_t at = 0; at < c.content.size(); at += 1000) out << c.content.substr(at, 1000);
            });
            folder.finish();
        }
        // Compared inside EXPECT_TRUE so that a failure does not print two texts of 200000 bytes.
        EXPECT_TRUE(readBytes(file) == c.content) << c.what;
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_ino != oldInode, c.rewritten) << c.what;
        // One entry, the page itself: a file used on the way may not stay behind, whether the page
        // was replaced or left.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1) << c.what;
    }
}

// A page's end tells when its content last changed: a page the same but
// for its end keeps its own, when the end is one of its kind.
TEST(FolderWriter, AFileTheSameUpToItsEndKeepsItsOwnEnd) {
    // Nine characters are 'made ' and four more, so 'made 0101' is an end of this kind, 'made
    // 01010' is one too long and 'junk 0101' begins wrongly.
    auto isStamp = [](std::string_view end) { return end.starts_with("made ") && end.size() == 9; };
    const struct {
        std::string old;
        std::string content;  // the end after the '|'
        std::string after;
    } cases[] = {
        {"body made 0101", "body|made 0202", "body made 0101"}, {"body made 0101", "body|made 0101", "body made 0101"},
        {"body junk 0101", "body|made 0202", "body made 0202"}, {"body made 01010", "body|made 0202", "body made 0202"},
        {"dody made 0101", "body|made 0202", "body made 0202"}, {"body", "body|made 0202", "body made 0202"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        writeBytes(dir.path() / "page.html", c.old);
        exporter::FolderWriter folder(dir.path());
        folder.write("page.html", [&](exporter::FileOutput& out) {
            const std::size_t bar = c.content.find('|');
            out << c.content.substr(0, bar) << " ";
            // Divides what is compared from the end that may be kept, so it has to come after the
            // content and before the end. The space written just above still belongs to the
            // content.
            out.endOfContent(isStamp);
            out << c.content.substr(bar + 1);
        });
        folder.finish();
        EXPECT_EQ(readBytes(dir.path() / "page.html"), c.after) << c.old << " / " << c.content;
    }
}

// A few files are flushed each, many at once: either way each takes its
// place, nothing is left beside them, a file keeps the mode of the one it
// replaces, and a new one is shared as its folder asks (group write).
TEST(FolderWriter, FewFilesOrManyTakeTheirPlacesSharedAsBefore) {
    for (const int count : {2, 100}) {
        TempDir dir;
        fs::permissions(dir.path(), fs::perms::group_write, fs::perm_options::add);
        writeBytes(dir.path() / "page-0.html", "old");
        // Read and write for the owner, nothing for the group, read for others: a mode that
        // differs from what the folder asks of a new file, so keeping it cannot be mistaken for
        // making it afresh.
        fs::permissions(dir.path() / "page-0.html", static_cast<fs::perms>(0604));
        exporter::FolderWriter folder(dir.path());
        for (int i = 0; i < count; ++i) folder.write("page-" + std::to_string(i) + ".html", "new " + std::to_string(i));
        folder.finish();
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(readBytes(dir.path() / ("page-" + std::to_string(i) + ".html")), "new " + std::to_string(i));
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), count);
        EXPECT_EQ(fs::status(dir.path() / "page-0.html").permissions(), static_cast<fs::perms>(0604)) << count;
        // This page had no file before it, so its mode comes from the folder's group write. Only
        // the two group bits are compared; the others are left open.
        const fs::perms made = fs::status(dir.path() / "page-1.html").permissions();
        EXPECT_EQ(made & (fs::perms::group_read | fs::perms::group_write),
                  fs::perms::group_read | fs::perms::group_write)
            << count;
    }
}

// An entry that is not a regular file of this account's is left alone and
// never opened: a pipe would hold the run up.
TEST(FolderWriter, LeavesAloneWhatIsNotItsAccountsFile) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir.path() / "pipe.html").c_str(), 0666), 0);
    // The names are expected in the order in which they were written, which is why the second is
    // added at the end.
    std::vector<std::string> refused = {"pipe.html"};
    writeBytes(dir.path() / "theirs.html", "theirs");
    // Only root can give a file to another account.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown((dir.path() / "theirs.html").c_str(), 4242, 4242), 0);
        refused.emplace_back("theirs.html");
    }
    exporter::FolderWriter folder(dir.path());
    // The last name shows that a refusal does not stop the files after it from being written.
    for (const char* name : {"pipe.html", "theirs.html", "mine.html"}) folder.write(name, "new");
    folder.finish();
    EXPECT_EQ(folder.refused(), refused);
    // Still a pipe, so it was not replaced by a file of the same name either.
    EXPECT_TRUE(fs::is_fifo(dir.path() / "pipe.html"));
    EXPECT_EQ(readBytes(dir.path() / "theirs.html"), ::geteuid() == 0 ? "theirs" : "new");
    EXPECT_EQ(readBytes(dir.path() / "mine.html"), "new");
}

TEST(FolderWriter, WhatIsNotFinishedLeavesTheFolderAsItWas) {
    TempDir dir;
    writeBytes(dir.path() / "index.html", "old");
    {
        // Destroyed at the end of the block without finish, after one write over an existing file
        // and one of a new file. Both have to be given up.
        exporter::FolderWriter folder(dir.path());
        folder.write("index.html", "new");
        folder.write("room-1.html", "new");
    }
    EXPECT_EQ(readBytes(dir.path() / "index.html"), "old");
    // Only the old page may be there: neither the new room's page nor anything the writer made on
    // the way.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

}  // namespace
