// Several clerks at once on one data directory: each a process of its own,
// making, deleting and looking up reservations at random. Clerks work in
// pairs under one set of initials, so each deletes the other's events too;
// all of them book the same last names; every other clerk leaves each box
// open for a while (nobody may wait for it). Afterwards no two
// events overlap in a room on a date, every chain and count holds, the
// schedules hold exactly the events' half hours, and every reservation that
// was reported made (and not deleted since) is in the files.
// TALVERO_LOAD_CLERKS and TALVERO_LOAD_STEPS make it bigger
// (scripts/clerks.sh runs it for minutes).
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "BookingFixture.h"
#include "store/Records.h"
#include "support/Links.h"
#include "time/TimeSlots.h"
#include "views/Views.h"

namespace {

using namespace bk;
namespace fs = std::filesystem;

int setting(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::atoi(value) : otherwise;
}

const std::vector<std::string> kNames{"ADAMS", "BAKER", "CLARK", "DAVIS", "EVANS"};
const std::vector<std::string> kDates{"19950620", "19950621", "19950622"};
// Starts and ends that never fall on noon or midnight, whose "12:00p" a
// deletion has to read from the slots around it.
const std::vector<std::string> kTimes{"07:00a", "07:30a", "08:00a", "08:30a", "09:00a", "09:30a",
                                      "10:00a", "10:30a", "01:00p", "01:30p", "02:00p", "02:30p"};

struct Made {
    std::string name, room, date, start, end;
    auto operator<=>(const Made&) const = default;
};

void PrintTo(const Made& m, std::ostream* os) {
    *os << m.name << ' ' << m.room << ' ' << m.date << ' ' << m.start << '-' << m.end;
}

std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// A clerk who answers OK to every box (after `dwell`, when the box is left
// open for a while) and waits on for the other clerks, up to a limit for
// one action that stands for a hang.
class PatientDialogs : public platform::Dialogs {
public:
    bool message(const std::string&, const std::string&, bool) override {
        std::this_thread::sleep_for(dwell);
        return true;
    }
    std::chrono::milliseconds dwell{0};
    std::string input(const std::string&) override { return ""; }
    bool retry(const std::string& text, const std::string&) override {
        if (++retries > 300) throw std::runtime_error("waited without end: " + text);
        return true;
    }
    int retries = 0;
};

template <typename Record>
std::vector<Record> records(const fs::path& file, std::size_t length) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    std::vector<Record> out;
    for (std::size_t at = 0; at + length <= bytes.size(); at += length)
        out.push_back(Record::decode(bytes.substr(at, length)));
    return out;
}

// DELETE EVENT for the key; what it deleted, as the deletion read it.
std::optional<Made> deleteKeyed(Screen& s, const Made& key, const std::string& inits) {
    BookingScreen& f = s.f;
    f.txtRmNoBk.setText(key.room);
    f.txtDateBk.setText(key.date);
    f.txtContactBk.setText(key.name);
    f.txtInitsBk.setText(inits);
    s.pick(f.comListTimeBk, key.start);
    s.click(f.cmdDelEv);
    if (f.txtComment.text() != "The event is deleted") return std::nullopt;
    return Made{key.name, key.room, key.date, s.app.booking.deletedStartTime, s.app.booking.deletedEndTime};
}

// An event of the files, read without the lock while others write: it may
// be gone or half written by the time it is deleted, which the deletion
// then finds out for itself. Its key, when its owner has these initials.
std::optional<Made> eventOfTheTeam(const fs::path& dir, const std::string& inits, std::mt19937& random) {
    const auto events = records<EventRecord>(dir / "EVENT.DAT", kEventRecordLength);
    const auto bookings = records<BookingRecord>(dir / "BOOKING.DAT", kBookingRecordLength);
    if (events.empty()) return std::nullopt;
    const EventRecord& e = events[random() % events.size()];
    if (e.isFree()) return std::nullopt;
    // Back along the chain to its booking; a half-written file may loop.
    std::int16_t r = e.PrevRec;
    for (int k = e.EventSeq; k > 1 && k > e.EventSeq - kChainLimit; --k) {
        if (r < 1 || static_cast<std::size_t>(r) > events.size()) return std::nullopt;
        r = events[static_cast<std::size_t>(r - 1)].PrevRec;
    }
    if (r < 1 || static_cast<std::size_t>(r) > bookings.size()) return std::nullopt;
    const BookingRecord& owner = bookings[static_cast<std::size_t>(r - 1)];
    if (trimmed(owner.Initials.str()) != inits) return std::nullopt;
    return Made{trimmed(owner.LastName.str()), trimmed(e.RoomNo.str()), e.EventDate.str(), e.StartTime.str(), ""};
}

// One clerk's session; what it made and deleted goes to its log.
void clerk(const fs::path& dir, int number, int steps, const fs::path& log) {
    PatientDialogs dialogs;
    if (number % 2 == 1) dialogs.dwell = std::chrono::milliseconds(20);
    // A pair of clerks shares one set of initials.
    const std::string inits = "T" + std::to_string(number / 2);
    Screen s(&dialogs, dir);
    TestApp& t = s.t;
    App& app = s.app;
    app.store.lockPatience = std::chrono::milliseconds(100);
    BookingScreen& f = s.f;
    std::mt19937 random(static_cast<unsigned>(number) * 7919u + 17u);
    auto any = [&](const std::vector<std::string>& from) { return from[random() % from.size()]; };
    std::ofstream out(log);
    std::vector<Made> mine;
    t.act([&] { setUpBookingScreen(app); });
    for (int step = 0; step < steps; ++step) {
        dialogs.retries = 0;
        const unsigned what = random() % 10;
        if (what < 6) {
            Made m{any(kNames), "", any(kDates), "", ""};
            const std::size_t from = random() % (kTimes.size() - 1);
            const std::size_t to = from + 1 + random() % std::min<std::size_t>(3, kTimes.size() - 1 - from);
            m.start = kTimes[from];
            m.end = kTimes[to];
            s.fill(Request{.name = m.name,
                           .inits = inits,
                           .seats = std::to_string(1 + random() % 15),
                           .date = m.date,
                           .start = m.start,
                           .end = m.end});
            s.click(f.cmdFindBk);
            if (f.txtComment.text() != "A room HAS been found") continue;
            if (random() % 2 == 0) t.act([&] { cmdFndNxtBk_Click(app); });
            m.room = trimmed(f.txtRmNoBk.text());
            t.act([&] { cmdSaveBk_Click(app); });
            if (f.txtComment.text() == "THE RESERVATION IS MADE.") {
                mine.push_back(m);
                out << "MADE " << m.name << ' ' << m.room << ' ' << m.date << ' ' << m.start << ' ' << m.end << '\n';
            }
        } else if (what < 8 && !mine.empty()) {
            const std::size_t k = random() % mine.size();
            const Made m = mine[k];
            mine.erase(mine.begin() + static_cast<std::ptrdiff_t>(k));
            if (const auto gone = deleteKeyed(s, m, inits)) {
                out << "DELETED " << gone->name << ' ' << gone->room << ' ' << gone->date << ' ' << gone->start << ' '
                    << gone->end << '\n';
            }
        } else if (what < 9) {
            // One of the pair's events, the other clerk's as likely as one's own.
            const auto key = eventOfTheTeam(dir, inits, random);
            if (!key) continue;
            if (const auto gone = deleteKeyed(s, *key, inits)) {
                out << "DELETED " << gone->name << ' ' << gone->room << ' ' << gone->date << ' ' << gone->start << ' '
                    << gone->end << '\n';
            }
        } else {
            f.txtRmNoBk.setText(any({"101", "102"}));
            f.txtDateBk.setText(any(kDates));
            t.act([&] { cmdViewRmBk_Click(app); });
            t.act([&] { setUpBookingScreen(app); });
        }
        out.flush();
    }
}

TEST(Load, ClerksAtOnceNeitherDoubleBookNorLoseAReservation) {
    const int clerks = setting("TALVERO_LOAD_CLERKS", 4);
    const int steps = setting("TALVERO_LOAD_STEPS", 60);
    TempDir data;
    {
        TestApp t("06-14-1995", nullptr, data.path());
        t.writeFile("ROOMDSCR.DAT", standardRooms());
        t.writeFile("PROPARAY.DAT", propFile({"Projector", "Whiteboard"}));
    }
    std::vector<pid_t> children;
    for (int c = 0; c < clerks; ++c) {
        const pid_t child = ::fork();
        if (child == 0) {
            int status = 1;
            try {
                clerk(data.path(), c, steps, data.path() / ("clerk" + std::to_string(c) + ".log"));
                status = ::testing::Test::HasFailure() ? 1 : 0;
            } catch (const std::exception& e) {
                std::fprintf(stderr, "clerk %d: %s\n", c, e.what());
            }
            ::_exit(status);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a clerk's session failed";
    }

    // Made and deleted by any clerk of a pair, in any order between their logs.
    std::map<Made, int> count;
    int made = 0;
    int deleted = 0;
    for (int c = 0; c < clerks; ++c) {
        std::ifstream in(data.path() / ("clerk" + std::to_string(c) + ".log"));
        std::string kind;
        Made m;
        while (in >> kind >> m.name >> m.room >> m.date >> m.start >> m.end) {
            const bool madeIt = kind == "MADE";
            count[m] += madeIt ? 1 : -1;
            ++(madeIt ? made : deleted);
        }
    }
    std::multiset<Made> standing;
    for (const auto& [m, n] : count) {
        EXPECT_GE(n, 0) << "deleted more often than made";
        for (int i = 0; i < n; ++i) standing.insert(m);
    }
    std::printf("%d clerks, %d steps each: %d reservations made, %d deleted, %zu standing\n", clerks, steps, made,
                deleted, standing.size());
    EXPECT_TRUE(linksWhole(data.path()));

    const auto bookings = records<BookingRecord>(data.path() / "BOOKING.DAT", kBookingRecordLength);
    const auto events = records<EventRecord>(data.path() / "EVENT.DAT", kEventRecordLength);
    const auto schedules = records<RoomScheduleRecord>(data.path() / "ROOMSCHD.DAT", kScheduleRecordLength);
    // Every half hour the events hold, by schedule record; none twice.
    std::map<std::pair<int, int>, int> held;
    std::multiset<Made> inFiles;
    for (const EventRecord& e : events) {
        if (e.isFree()) continue;
        std::int16_t r = e.PrevRec;
        for (int k = e.EventSeq; k > 1 && r >= 1; --k) r = events[static_cast<std::size_t>(r - 1)].PrevRec;
        ASSERT_GE(r, 1);
        const BookingRecord& owner = bookings[static_cast<std::size_t>(r - 1)];
        inFiles.insert({trimmed(owner.LastName.str()), trimmed(e.RoomNo.str()), e.EventDate.str(), e.StartTime.str(),
                        e.EndTime.str()});
        for (int slot = slotOf(e.StartTime.str()); slot < slotOf(e.EndTime.str()); ++slot) {
            EXPECT_TRUE(held.emplace(std::make_pair(static_cast<int>(e.SchedRec), slot), r).second)
                << e.RoomNo.str() << " " << e.EventDate.str() << " slot " << slot << " is booked twice";
        }
    }
    std::map<std::pair<int, int>, int> marked;
    for (std::size_t i = 0; i < schedules.size(); ++i) {
        for (int slot = 1; slot <= kSlots; ++slot) {
            if (schedules[i].SlotFlags.str()[static_cast<std::size_t>(slot - 1)] != 'X') continue;
            marked[{static_cast<int>(i + 1), slot}] =
                std::stoi(schedules[i].SlotData.str().substr(static_cast<std::size_t>(slot - 1) * 6, 6));
        }
    }
    EXPECT_EQ(marked, held) << "the schedules do not hold exactly the events' half hours";
    EXPECT_EQ(inFiles, standing) << "the files do not hold exactly the reservations reported made";
    EXPECT_FALSE(standing.empty()) << "no reservation was made at all";
}

}  // namespace
