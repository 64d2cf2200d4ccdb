// A long, seeded series of clerk actions on the booking screen: saves for a
// few people, rooms, dates and times, deletions of events that exist and of
// events that do not, and room searches. After every action the record
// files must still hang together.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BookingFixture.h"

namespace {

using bk::pad;
using bk::Request;

// A small fixed generator, so the series is the same on every platform.
class Rng {
public:
    // The same seed gives the same series, so a failing step number can be reached again by
    // running the test once more.
    explicit Rng(std::uint32_t seed) : state_(seed) {}
    // Returns 0 to n - 1, and n must be above 0 because it is the divisor. The state wraps at 32
    // bits, which is well defined for unsigned numbers. The lowest 8 bits are dropped since they
    // repeat after short periods in this kind of generator.
    int below(int n) {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(n));
    }
    // Uses up one draw whatever the outcome. Adding or removing a call therefore shifts every
    // later choice in the series.
    bool chance(int percent) { return below(100) < percent; }
    // The list must not be empty. The result refers into the list, so a caller that passes a
    // temporary has to copy the element in the same statement.
    template <typename T>
    const T& pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
    }

private:
    std::uint32_t state_;
};

// Reads two bytes, low byte first, as a signed number: 02 01 gives 258 and FF FF gives -1. Without
// the unsigned casts a byte above 127 would spread its sign into the upper bits.
int int16At(const std::string& bytes, std::size_t offset) {
    return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[offset]) |
                                     (static_cast<unsigned char>(bytes[offset + 1]) << 8));
}

// An event count of 0 marks a freed booking; raw keeps the whole record so that it can be compared
// with the freed pattern.
struct Booking {
    std::string lastName, initials;
    int firstEvent = 0, eventCount = 0;
    std::string raw;
};
// One link of a booking's chain. For the event with seq 1, prev is the booking's record number;
// for later ones it is the event before. An event in a chain thus has a prev other than 0, even
// when it is the only one.
struct Event {
    int prev = 0, next = 0, sched = 0, seq = 0;
    std::string roomNo, date, start, end;
    std::string raw;
    bool inUse() const { return prev != 0 || next != 0; }
};
// One room on one date: 48 flags, one for each half-hour slot, and 48 cells of 6 characters naming
// the booking that holds the slot.
struct Schedule {
    std::string roomNo, date, flags, data;
    bool free() const { return date == std::string(8, ' '); }
    // Slots count from 1, so slot 13 starts at character 72.
    std::string cell(int slot) const { return data.substr(static_cast<std::size_t>(slot - 1) * 6, 6); }
};

// The four record files as read back from the data directory, by record
// number from 1.
struct Files {
    std::map<int, Booking> bookings;
    std::map<int, Event> events;
    std::map<int, Schedule> schedules;
};

Files readFiles(const TestApp& t) {
    Files out;
    const std::string b = t.fileBytes("BOOKING.DAT");
    const std::string e = t.fileBytes("EVENT.DAT");
    const std::string s = t.fileBytes("ROOMSCHD.DAT");
    EXPECT_EQ(b.size() % 63, 0u);
    EXPECT_EQ(e.size() % 43, 0u);
    EXPECT_EQ(s.size() % 354, 0u);
    // Records are numbered from 1, and an incomplete tail is not read; the size checks above
    // report it.
    for (std::size_t o = 0, r = 1; o + 63 <= b.size(); o += 63, ++r)
        out.bookings[static_cast<int>(r)] = {b.substr(o, 15), b.substr(o + 15, 4), int16At(b, o + 59),
                                             int16At(b, o + 61), b.substr(o, 63)};
    // The start time begins at byte 25 because byte 24, after the date, belongs to neither field.
    for (std::size_t o = 0, r = 1; o + 43 <= e.size(); o += 43, ++r)
        out.events[static_cast<int>(r)] = {int16At(e, o),       int16At(e, o + 2),   int16At(e, o + 4),
                                           int16At(e, o + 37),  e.substr(o + 6, 10), e.substr(o + 16, 8),
                                           e.substr(o + 25, 6), e.substr(o + 31, 6), e.substr(o, 43)};
    // The parts add up to the full record: 10 for the room, 8 for the date, 48 flags and 288 for
    // the cells make 354.
    for (std::size_t o = 0, r = 1; o + 354 <= s.size(); o += 354, ++r)
        out.schedules[static_cast<int>(r)] = {s.substr(o, 10), s.substr(o + 10, 8), s.substr(o + 18, 48),
                                              s.substr(o + 66, 288)};
    return out;
}

// The map is ordered, so the numbers come out ascending and a seeded pick from them is repeatable.
std::vector<int> eventsInUse(const Files& files) {
    std::vector<int> out;
    for (const auto& [no, e] : files.events)
        if (e.inUse()) out.push_back(no);
    return out;
}

// The cast to unsigned char is needed because toupper is undefined for negative values other than
// EOF.
std::string upperText(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string lowerText(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The number is written with a leading blank and padded to the cell width: booking 12 becomes a
// blank, 12 and three more blanks.
std::string bookingCell(int bookingNo) { return pad(" " + std::to_string(bookingNo), 6); }

// First and last slot an event holds.
struct Span {
    // Both ends are included, so an event from 07:00a to 08:00a holds slots 13 and 14, and the
    // next event may start in slot 15.
    int first = 0, last = 0;
};

// The time that slot k begins at, as the start and end lists write it.
std::string slotTime(int k) {
    // Slot 1 begins at 01:00a and slot 13 at 07:00a, since 14 times 30 is 420 minutes. Slot 33
    // gives 1020 minutes, hour 17, written 05:00p.
    const int minutes = (k + 1) * 30;
    int h = minutes / 60;
    if (h > 12) h -= 12;
    char text[16];
    // Noon is slot 23, the first to be written with p.
    std::snprintf(text, sizeof text, "%02d:%02d%c", h, minutes % 60, k > 22 ? 'p' : 'a');
    return text;
}

// Five slots give 02:30.
std::string durationText(int slots) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", slots / 2, slots % 2 ? 30 : 0);
    return text;
}

// The typed names differ in case, while lastName is the upper-cased, padded form the records must
// hold.
struct Person {
    std::string typed;  // as the clerk types it
    std::string inits;
    std::string lastName;  // as stored, 15 characters
};

struct Room {
    std::string no;
    int seats;
    std::set<std::string> props;
};

// Each action picks its input from the generator, performs it through the screen and compares the
// outcome with the files read back. The spans map is the test's own record of what should be
// booked; saves add to it, deletions remove from it, and checkFiles holds the files against it.
struct Sequence : bk::BookingScreenTest {
    Rng rng{20240611u};
    const std::vector<Person> people = {{"SMITH", "JB", pad("SMITH", 15)},
                                        {"jones", "a", pad("JONES", 15)},
                                        {"Brown", "KL", pad("BROWN", 15)},
                                        {"LEE", "M", pad("LEE", 15)}};
    const std::vector<std::string> dates = {"19950614", "19950615", "19950620", "19950701", "19950702", "19951231"};
    // Record 4 is a deleted room.
    const std::vector<Room> rooms = {{"101", 10, {"Projector"}},
                                     {"102", 20, {"Whiteboard"}},
                                     {"103", 6, {"Projector", "Whiteboard"}},
                                     {"", 0, {}},
                                     {"B-7", 40, {}}};
    // The span of every event in use, by its EVENT.DAT record, as the
    // clerk asked for it.
    std::map<int, Span> spans;
    // These count completed actions only. A step that finds nothing to do returns without
    // counting, so the totals at the end show what was really exercised.
    int saved = 0, clashes = 0, deleted = 0, refusedDeletes = 0, searches = 0;
    std::string detail;  // what the last action asked for, for the failure messages
    // Kept from one save to the next, so that several bookings in a row go to the same person.
    int lastPerson = 0;
    std::size_t longestChain = 0;

    // The catalogue keeps the order of the rooms list, with a freed record where the number is
    // empty. Everything is written before the screen is opened.
    void SetUp() override {
        std::string catalogue;
        for (const Room& r : rooms) {
            catalogue += r.no.empty() ? fixture::freeRoom()
                                      : bk::room(r.no, std::to_string(r.seats),
                                                 std::vector<std::string>(r.props.begin(), r.props.end()));
        }
        // Record files that exist, so that a refusal which opens one for
        // the first time shows as no change.
        for (const char* name : {"BOOKING.DAT", "EVENT.DAT", "ROOMSCHD.DAT"}) t.writeFile(name, "");
        open(catalogue);
    }

    // A deleted room never fits. Otherwise the room needs at least the asked seats and every
    // required property; extra ones do no harm.
    bool fits(const Room& room, int seats, const std::vector<std::string>& required) const {
        if (room.no.empty() || room.seats < seats) return false;
        for (const auto& p : required)
            if (!room.props.count(p)) return false;
        return true;
    }

    // A search for the seats and properties; checks what it found against
    // the catalogue.
    void search(int seats, const std::vector<std::string>& required, bool next) {
        f.txtRmSizeBk.setText(std::to_string(seats));
        // The list is emptied first because requireProperty adds to it, and properties from an
        // earlier search would narrow this one.
        f.lstPropsReq.clear();
        for (const auto& p : required) requireProperty(p);
        click(next ? f.cmdFndNxtBk : f.cmdFindBk);
        bool anyFits = false;
        for (const Room& r : rooms) anyFits = anyFits || fits(r, seats, required);
        if (!anyFits) {
            EXPECT_EQ(f.txtComment.text(), "A room has NOT been found");
            return;
        }
        // A failed ASSERT leaves only this function, so the save tests the message again before it
        // goes on.
        ASSERT_EQ(f.txtComment.text(), "A room HAS been found");
        bool found = false;
        // Where a next search continues depends on earlier ones, so any fitting room is accepted.
        // The number is padded to 10 because the field holds it that way.
        for (const Room& r : rooms) found = found || (pad(r.no, 10) == f.txtRmNoBk.text() && fits(r, seats, required));
        EXPECT_TRUE(found) << f.txtRmNoBk.text();
    }

    std::vector<std::string> someProperties() {
        std::vector<std::string> out;
        // The two draws are independent, so about 6 in 100 requests ask for both, which only room
        // 103 offers.
        if (rng.chance(30)) out.push_back("Projector");
        if (rng.chance(20)) out.push_back("Whiteboard");
        return out;
    }

    void save() {
        // The same person again, more often than not: that grows chains.
        if (rng.chance(35)) lastPerson = rng.below(static_cast<int>(people.size()));
        const Person& who = people[static_cast<std::size_t>(lastPerson)];
        Request r;
        r.name = who.typed;
        r.inits = who.inits;
        r.phone = "555-" + std::to_string(1000 + rng.below(9000));
        r.notes = rng.chance(50) ? "Review" : "";
        r.date = rng.pick(dates);
        const int first = 13 + rng.below(21);  // 07:00a to 05:00p
        r.start = slotTime(first);
        Span span{first, 0};
        if (rng.chance(50)) {
            // By duration, often to midnight.
            const int most = std::min(29, 47 - first);
            // Since most is at least 14 here, the ordinary choice is 2 to 7 slots, 01:00 to 03:30.
            const int slots = rng.chance(15) ? most : 2 + rng.below(std::min(6, most - 1));
            // The end time is left empty so that the duration decides the length.
            r.end = "";
            r.duration = durationText(slots);
            span.last = first + slots - 1;
        } else {
            // The end is the slot in which the event no longer runs, one to eight slots after the
            // start, hence the last slot held is end - 1.
            const int end = first + 1 + rng.below(std::min(8, 46 - first));
            r.end = slotTime(end);
            span.last = end - 1;
        }
        const int seats = rng.pick(std::vector<int>{2, 5, 8, 12, 30});
        const std::vector<std::string> required = someProperties();
        // Noted before anything is clicked, so that a failure in this step can say what was asked
        // for.
        detail = who.typed + " " + r.date + " " + r.start + "-" + r.end + "/" + r.duration + " seats " +
                 std::to_string(seats);
        fill(r);
        // The search sets the seats and properties itself and, if it succeeds, fills in the room
        // number the save will use.
        search(seats, required, rng.chance(25));
        if (f.txtComment.text() != "A room HAS been found") return;

        // Taken after the search and just before the click, so that any difference comes from the
        // save alone.
        const Files before = readFiles(t);
        const auto bytesBefore = allFiles();
        click(f.cmdSaveBk);
        if (f.txtComment.text() == "REQUESTED TIME NOT AVAILABLE FOR THIS ROOM") {
            ++clashes;
            EXPECT_EQ(allFiles(), bytesBefore);
            // The clash is real: a requested slot of the room's record is booked.
            bool taken = false;
            for (const auto& [no, s] : before.schedules) {
                if (s.roomNo != f.txtRmNoBk.text() || s.date != r.date) continue;
                for (int k = span.first; k <= span.last; ++k)
                    taken = taken || s.flags[static_cast<std::size_t>(k - 1)] == 'X';
            }
            EXPECT_TRUE(taken);
            return;
        }
        ASSERT_EQ(f.txtComment.text(), "THE RESERVATION IS MADE.");
        ++saved;
        // After a completed save each .TMP file must equal its .DAT file.
        for (const char* base : {"BOOKING", "EVENT", "ROOMSCHD", "ROOMDSCR", "PROPARAY"}) {
            EXPECT_EQ(t.fileBytes(std::string(base) + ".TMP"), t.fileBytes(std::string(base) + ".DAT")) << base;
        }
        // The one event record that came into use holds the request.
        const Files after = readFiles(t);
        int made = 0;
        for (const auto& [no, e] : after.events) {
            const auto was = before.events.find(no);
            // Skips events that are free now or were in use before. A freed record taken up again
            // counts as new, just like one added at the end.
            if (!e.inUse() || (was != before.events.end() && was->second.inUse())) continue;
            EXPECT_EQ(made, 0) << "a second new event " << no;
            made = no;
            EXPECT_EQ(e.roomNo, f.txtRmNoBk.text());
            EXPECT_EQ(e.date, r.date);
            EXPECT_EQ(e.start, r.start);
        }
        ASSERT_NE(made, 0);
        // Remembered only for a save that went through; checkFiles expects exactly these slots to
        // be booked.
        spans[made] = span;
    }

    // The booking that owns event `no`, by walking back along PrevRec.
    int ownerOf(const Files& files, int no) const {
        // With booking 2 holding events 4 and 7, event 7 leads to 4, and 4 has seq 1, so its prev
        // is the answer, 2. The step limit ends the walk if the links form a circle; the result is
        // then 0, which is no record number.
        for (int steps = 0; steps < 1000; ++steps) {
            const Event& e = files.events.at(no);
            if (e.seq == 1) return e.prev;
            no = e.prev;
        }
        return 0;
    }

    void deleteExisting() {
        const Files files = readFiles(t);
        const std::vector<int> inUse = eventsInUse(files);
        if (inUse.empty()) return;
        const int no = rng.pick(inUse);
        const Event& e = files.events.at(no);
        // The owner has to be looked up before the deletion, while the links still lead to it.
        const Booking& owner = files.bookings.at(ownerOf(files, no));
        // Typed in lower case now and then: the keys are upper-cased.
        const bool lower = rng.chance(30);
        std::string roomNo = e.roomNo;
        std::string name = owner.lastName;
        if (lower) {
            roomNo = lowerText(roomNo);
            name = lowerText(name);
        }
        detail = "event " + std::to_string(no) + " " + roomNo + " " + e.date + " " + e.start + "-" + e.end;
        deleteEvent(roomNo, e.date, name, owner.initials, e.start);
        EXPECT_EQ(f.txtComment.text(), "The event is deleted");
        ++deleted;
        // Without this, checkFiles would report the freed event as lost.
        spans.erase(no);
        EXPECT_FALSE(readFiles(t).events.at(no).inUse());
    }

    void deleteMissing() {
        const Files files = readFiles(t);
        const auto before = allFiles();
        const std::vector<int> inUse = eventsInUse(files);
        if (!inUse.empty() && rng.chance(50)) {
            // Someone else's event.
            const int no = rng.pick(inUse);
            const Event& e = files.events.at(no);
            const Booking& real = files.bookings.at(ownerOf(files, no));
            // A copy, so that changing the initials below does not alter the list of people.
            Person other = rng.pick(people);
            // If the draw hits the real owner, the initials become ZZ, which nobody in the list
            // has, so the deletion must still be refused.
            if (other.lastName == real.lastName && upperText(pad(other.inits, 4)) == real.initials) other.inits = "ZZ";
            deleteEvent(e.roomNo, e.date, other.typed, other.inits, e.start,
                        "A booking for this name has not been found.");
        } else {
            const std::string roomNo = rng.pick(std::vector<std::string>{"101", "102", "103", "B-7"});
            const std::string date = rng.pick(dates);
            const std::string start = slotTime(13 + rng.below(21));
            for (const auto& [no, e] : files.events) {
                // The random key happens to name a real event, so the step is given up without
                // being counted.
                if (e.roomNo == pad(roomNo, 10) && e.date == date && e.start == start) return;  // exists after all
            }
            const Person& who = rng.pick(people);
            deleteEvent(roomNo, date, who.typed, who.inits, start, "Event not found.");
        }
        EXPECT_TRUE(t.dialogs.done());
        // A refused deletion must leave the files exactly as they were.
        EXPECT_EQ(allFiles(), before);
        ++refusedDeletes;
    }

    void searchOnly() {
        const auto before = allFiles();
        // No room has 50 seats, so that choice always takes the path where nothing is found; 35
        // fits only B-7, and only without required properties.
        search(rng.pick(std::vector<int>{1, 7, 15, 35, 50}), someProperties(), rng.chance(50));
        EXPECT_EQ(allFiles(), before);
        ++searches;
    }

    // What the record files must keep after every action.
    void checkFiles(const std::string& step) {
        SCOPED_TRACE(step);
        const Files files = readFiles(t);
        // Filled while walking the chains, then used by the two passes below to tell which booking
        // an event belongs to.
        std::map<int, int> eventOwner;  // event record -> booking record
        for (const auto& [b, booking] : files.bookings) {
            if (booking.eventCount == 0) {
                EXPECT_EQ(booking.raw, bk::freeBooking()) << "booking " << b;
                continue;
            }
            EXPECT_GT(booking.eventCount, 0) << "booking " << b;
            longestChain = std::max(longestChain, static_cast<std::size_t>(booking.eventCount));
            // The first event must point back to the booking itself, so the walk starts with the
            // booking's number as the previous record.
            int prev = b;
            int no = booking.firstEvent;
            for (int k = 1; k <= booking.eventCount; ++k) {
                ASSERT_TRUE(files.events.count(no)) << "booking " << b << " event " << k << " at " << no;
                const Event& e = files.events.at(no);
                EXPECT_EQ(e.seq, k) << "event " << no;
                EXPECT_EQ(e.prev, prev) << "event " << no;
                // The insertion fails if the event was already reached, whether from another
                // booking or by a loop within this chain.
                EXPECT_TRUE(eventOwner.emplace(no, b).second) << "event " << no << " in two chains";
                // The stored count and the end of the links must agree: the event numbered
                // eventCount is the one with no next.
                if (k == booking.eventCount) {
                    EXPECT_EQ(e.next, 0) << "event " << no;
                }
                prev = no;
                no = e.next;
            }
        }
        // Now from the other side: an event in use must have been reached by a chain, made by a
        // save and tied to the schedule of its own room and date.
        for (const auto& [no, e] : files.events) {
            if (!e.inUse()) {
                EXPECT_EQ(e.raw, bk::freeEvent()) << "event " << no;
                EXPECT_FALSE(spans.count(no)) << "event " << no << " lost";
                continue;
            }
            ASSERT_TRUE(eventOwner.count(no)) << "event " << no << " in no chain";
            ASSERT_TRUE(spans.count(no)) << "event " << no << " not made by a save";
            ASSERT_TRUE(files.schedules.count(e.sched)) << "event " << no << " schedule " << e.sched;
            const Schedule& s = files.schedules.at(e.sched);
            EXPECT_EQ(s.roomNo, e.roomNo) << "event " << no;
            EXPECT_EQ(s.date, e.date) << "event " << no;
            const Span span = spans.at(no);
            for (int k = span.first; k <= span.last; ++k) {
                EXPECT_EQ(s.flags[static_cast<std::size_t>(k - 1)], 'X') << "event " << no << " slot " << k;
                EXPECT_EQ(s.cell(k), bookingCell(eventOwner.at(no))) << "event " << no << " slot " << k;
            }
        }
        // Catches a chain that runs through a record marked free, which the pass above skips.
        EXPECT_EQ(spans.size(), eventOwner.size());
        std::set<std::string> roomDates;
        for (const auto& [no, s] : files.schedules) {
            if (s.free()) {
                EXPECT_EQ(s.roomNo + s.date + s.flags + s.data, bk::freeSchedule()) << "schedule " << no;
                continue;
            }
            // A room has at most one schedule record for a date; a second would let the same slot
            // be booked twice.
            EXPECT_TRUE(roomDates.insert(s.roomNo + s.date).second) << "schedule " << no << " twice";
            bool anyBooked = false;
            for (int k = 1; k <= 48; ++k) {
                const bool x = s.flags[static_cast<std::size_t>(k - 1)] == 'X';
                anyBooked = anyBooked || x;
                if (!x) {
                    EXPECT_EQ(s.flags[static_cast<std::size_t>(k - 1)], ' ') << "schedule " << no << " slot " << k;
                    EXPECT_EQ(s.cell(k), " 99999") << "schedule " << no << " slot " << k;
                    continue;
                }
                // Held by an event of the booking the slot names.
                bool covered = false;
                for (const auto& [e, owner] : eventOwner) {
                    const Span span = spans.at(e);
                    // The slot must lie in the span of an event that points to this schedule and
                    // whose booking is the one named in the cell. A slot left booked after a
                    // deletion fails here.
                    covered = covered || (files.events.at(e).sched == no && bookingCell(owner) == s.cell(k) &&
                                          span.first <= k && k <= span.last);
                }
                EXPECT_TRUE(covered) << "schedule " << no << " slot " << k << " held by '" << s.cell(k) << "'";
            }
            // When the last event of a room and date goes, its schedule record has to be freed as
            // well.
            EXPECT_TRUE(anyBooked) << "schedule " << no << " in use with no slot booked";
        }
    }
};

TEST_F(Sequence, RecordFilesStayWholeThroughAMixOfSavesDeletionsAndSearches) {
    // Neither bookings nor searches may change the room catalogue, so it is compared once, at the
    // end.
    const std::string catalogue = t.fileBytes("ROOMDSCR.DAT");
    for (int step = 1; step <= 400; ++step) {
        // Out of 100 rolls, about 60 are saves, 15 deletions, 12 refused deletions and 13
        // searches, so the files fill up faster than they empty.
        const int roll = rng.below(100);
        std::string what;
        if (roll < 60) {
            what = "save";
            save();
        } else if (roll < 75) {
            what = "delete";
            deleteExisting();
        } else if (roll < 87) {
            what = "delete missing";
            deleteMissing();
        } else {
            what = "search";
            searchOnly();
        }
        ASSERT_TRUE(t.dialogs.done()) << step << " " << what;
        checkFiles("step " + std::to_string(step) + " " + what + ": " + detail);
        detail.clear();
        // Stops at the first broken step, since later steps would build on damaged files and hide
        // the cause.
        if (HasFailure()) FAIL() << "stopped at step " << step << " " << what;
    }
    EXPECT_EQ(t.fileBytes("ROOMDSCR.DAT"), catalogue);
    // The series reached every kind of outcome.
    EXPECT_GT(saved, 50);
    // A change to the seed, the weights or the order of draws can push a total below its limit
    // although the screen works correctly.
    EXPECT_GT(clashes, 5);
    EXPECT_GT(deleted, 30);
    EXPECT_GT(refusedDeletes, 10);
    EXPECT_GT(searches, 10);
    // Chains of five or more make sure that links in the middle of a chain were tested, not just
    // its ends.
    EXPECT_GE(longestChain, 5u);
}

}  // namespace
