/*
 * Writes a complete set of data files whose contents follow from the record numbers and the Shape,
 * so the same Shape gives the same bytes. Booking, event, schedule record and room with the same
 * number belong together, which lets each be built on its own from planOf and roomNo. The last
 * used record is the landmark that searches have to reach, and what a check needs to know about it
 * is returned in Landmarks. Sizes are tested on construction, before a file is touched.
 */
#include "DataSet.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <set>
#include <stdexcept>
#include <utility>

#include "store/Records.h"
#include "time/Dates.h"
#include "time/TimeSlots.h"

namespace bench {

namespace {

const std::array<const char*, 12> kProperties{"Projector", "Whiteboard", "Flip chart", "Video",
                                              "Telephone", "Coffee",     "Sound",      "Screen",
                                              "Lectern",   "Microphone", "Window",     "Piano"};
// Must not occur in kProperties, or more than one room would have it.
constexpr const char* kRare = "Stage lights";
constexpr const char* kRareRoomSize = "50";
// Month first, unlike the YYYYMMDD of the records. The dates in planOf are written for this day
// and have to move with it.
constexpr const char* kToday = "06-14-2025";
// Events after today fall on the 16 days that follow it.
constexpr int kFutureDays = 16;

std::string twoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// Day `offset` (from 0) counted from the first of a month, as YYYYMMDD.
std::string dayAfter(int year, int month, int offset) {
    // Day 1 + offset is carried over month and year ends: offset 31 from January 2024 is day 32,
    // which leaves 1 and gives "20240201".
    int day = 1 + offset;
    while (day > daysInMonth(month, year)) {
        day -= daysInMonth(month, year);
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    return std::to_string(year) + twoDigits(month) + twoDigits(day);
}

// Exactly `wanted` of 1 .. n - 1 are picked, spread evenly, and n - 1 is not.
bool spreadPick(int k, int wanted, int n) {
    const long long w = wanted;
    // Picks k where the whole part of k * w / n is about to rise. With w = 3 and n = 10 these are
    // 3, 6 and 9. For k = n nothing rises as long as w is less than n, so the last used record is
    // not picked.
    return (k + 1) * w / n != k * w / n;
}

// A bijection of 1 .. n that scatters neighbours.
int scatter(int k, int n) {
    // A step without a common factor with n reaches each remainder once, which makes the result a
    // bijection. For n = 10 the inputs 1, 2 and 3 give 1, 10 and 9.
    int step = 7919;
    while (std::gcd(step, n) != 1) step += 2;
    return static_cast<int>((static_cast<long long>(k - 1) * step) % n) + 1;
}

// A last name of seven letters (never a six-letter name such as PERSON)
// and two initials, from a number.
std::pair<std::string, std::string> generatedName(int k) {
    // Unsigned products wrap round by definition, so a large k is allowed. The name is the value
    // in base 26, lowest digit first; k = 0 gives AAAAAAA and AA.
    unsigned x = static_cast<unsigned>(k) * 2654435761u;
    std::string name;
    for (int i = 0; i < 7; ++i, x /= 26) name += static_cast<char>('A' + x % 26);
    const unsigned y = static_cast<unsigned>(k) * 40503u;
    return {name, std::string{static_cast<char>('A' + y % 26), static_cast<char>('A' + (y / 26) % 26)}};
}

// The default plan, with first and end both 0, holds no slot; the free schedule record relies on
// this.
struct EventPlan {
    std::string date;
    int first = 0;  // first slot held
    int end = 0;    // slot after the last held
};

class Generator {
public:
    Generator(const Shape& shape) : n_(shape.records), used_(shape.records - 1), shape_(shape) {
        if (n_ < 2 || n_ > kMaxRecordNo) throw std::invalid_argument("records must be 2 to 32767");
        // spreadPick leaves out the last used record only while the wanted number is below used_.
        if (shape.pastEvents >= used_ || shape.personBookings >= used_)
            throw std::invalid_argument("past events and person bookings must be fewer than the records");
    }

    Landmarks write(const std::filesystem::path& dir) {
        Landmarks marks;
        marks.today = kToday;
        marks.records = n_;
        marks.usedRecords = used_;
        marks.pastEvents = shape_.pastEvents;
        marks.personBookings = shape_.personBookings;
        marks.rareProperty = kRare;
        marks.personName = "PERSON";
        marks.personInits = "PB";

        const EventPlan landmark = planOf(used_);
        std::string rooms, bookings, events, schedules;
        std::set<std::pair<std::string, std::string>> names;
        // Rooms fill all n_ records, while bookings, events and schedules stop at used_ and get
        // one free record below.
        for (int r = 1; r <= n_; ++r) rooms += room(r).encode();
        for (int r = 1; r <= used_; ++r) {
            const BookingRecord b = booking(r);
            names.insert({b.LastName.str(), b.Initials.str()});
            // An event has a room of its own, so the events on the landmark's day also count the
            // rooms, the landmark's included.
            if (planOf(r).date == landmark.date) ++marks.surveyRooms;
            bookings += b.encode();
            events += event(r).encode();
            schedules += schedule(r).encode();
        }
        // The last record of each file is free, as a deletion leaves it,
        // so a save finds its records at the very end.
        BookingRecord freeBooking;
        freeBooking.clear();
        EventRecord freeEvent;
        freeEvent.clear();
        bookings += freeBooking.encode();
        events += freeEvent.encode();
        schedules += schedule(0).encode();

        std::string properties;
        for (const char* name : kProperties) properties += encodePropertyLine(name);
        properties += encodePropertyLine(kRare);

        marks.bytes =
            static_cast<long>(rooms.size() + bookings.size() + events.size() + schedules.size() + properties.size());
        put(dir / "ROOMDSCR.DAT", rooms);
        put(dir / "BOOKING.DAT", bookings);
        put(dir / "EVENT.DAT", events);
        put(dir / "ROOMSCHD.DAT", schedules);
        put(dir / "PROPARAY.DAT", properties);

        const int last = used_;
        const EventPlan& plan = landmark;
        marks.distinctNames = static_cast<int>(names.size());
        marks.rareRoomNo = roomNo(last);
        marks.rareRoomSize = kRareRoomSize;
        marks.eventDate = plan.date;
        marks.eventStart = slotTime(plan.first);
        const BookingRecord owner = booking(last);
        marks.eventName = owner.LastName.str();
        marks.eventInits = owner.Initials.str();
        // An hour no later than 17:00 that the event leaves free.
        int free = 33;
        while (free + 1 >= plan.first && free < plan.end) --free;
        marks.freeStart = slotTime(free);
        return marks;
    }

private:
    std::string roomNo(int r) const { return std::to_string(scatter(r, n_)); }

    RoomDescriptionRecord room(int r) const {
        RoomDescriptionRecord out;
        out.RoomNo = roomNo(r);
        out.RoomSize = std::to_string(10 + (r * 37) % 191);
        // Up to five different properties; the rare one on one room only.
        const int count = r % 6;
        // 5 and 12 share no factor, so the indexes within a room differ: room 2 gets two
        // properties, at (2 + 5) % 12 = 7 and (2 + 10) % 12 = 0.
        for (int i = 1; i <= 5; ++i)
            out.property(i) = i <= count ? kProperties[static_cast<std::size_t>((r + 5 * i) % 12)] : "";
        if (r == used_) {
            out.RoomSize = kRareRoomSize;
            out.property(1) = kRare;
        }
        return out;
    }

    EventPlan planOf(int e) const {
        EventPlan plan;
        // Past dates run from January 1 to October 26, 2024, the others from June 15 to June 30,
        // 2025, so none falls on today.
        plan.date = spreadPick(e, shape_.pastEvents, used_) ? dayAfter(2024, 1, e % 300)
                                                            : dayAfter(2025, 6, 14 + e % kFutureDays);
        plan.first = 13 + e % 21;  // 07:00a to 05:00p, the start list
        // Gives one to three half hours: event 22 gets slots 14 and 15, with end at 16.
        plan.end = plan.first + 1 + e % 3;
        return plan;
    }

    BookingRecord booking(int b) const {
        BookingRecord out;
        if (spreadPick(b, shape_.personBookings, used_)) {
            out.LastName = "PERSON";
            out.Initials = "PB";
        } else {
            // About three bookings a name, scattered over the file.
            const auto [name, inits] = generatedName(scatter(b, used_) % std::max(1, used_ / 3));
            out.LastName = name;
            out.Initials = inits;
        }
        out.Notes = "Meeting " + std::to_string(b);
        out.DateMade = dayAfter(2024, 6, (b * 13) % 365);
        out.PhoneNo = "555-" + twoDigits(b % 100) + twoDigits(b / 100 % 100);
        out.FirstEventRec = static_cast<std::int16_t>(b);
        out.EventCount = 1;
        return out;
    }

    // Event e belongs to booking e and is held by schedule record e, in room e.
    EventRecord event(int e) const {
        const EventPlan plan = planOf(e);
        EventRecord out;
        // The back link of a first event is the number of its booking, which here equals e.
        out.PrevRec = static_cast<std::int16_t>(e);
        out.NextRec = 0;
        out.SchedRec = static_cast<std::int16_t>(e);
        out.RoomNo = roomNo(e);
        out.EventDate = plan.date;
        const std::string start = slotTime(plan.first);
        out.StartAmPm = start.substr(5);
        out.StartTime = start;
        out.EndTime = slotTime(plan.end);
        out.EventSeq = 1;
        return out;
    }

    // Schedule record s holds event s; 0 gives a free record.
    RoomScheduleRecord schedule(int s) const {
        RoomScheduleRecord out;
        std::string flags(kSlots, ' ');
        std::string data;
        EventPlan plan;
        if (s != 0) plan = planOf(s);
        for (int slot = 1; slot <= kSlots; ++slot) {
            const bool held = slot >= plan.first && slot < plan.end;
            if (held) flags[static_cast<std::size_t>(slot - 1)] = 'X';
            std::string cell = held ? " " + std::to_string(s) : kFreeSlotData;
            // Cells are six characters wide, and 32766 with its leading blank just fills one.
            cell.resize(6, ' ');
            data += cell;
        }
        out.RoomNo = s != 0 ? roomNo(s) : "";
        out.SchedDate = plan.date;
        out.SlotFlags = flags;
        out.SlotData = data;
        return out;
    }

    static void put(const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // One test covers opening and writing, since a failed open makes the write fail as well.
        if (!out) throw std::runtime_error("cannot write " + file.string());
    }

    int n_;
    int used_;
    Shape shape_;
};

}  // namespace

Landmarks generate(const std::filesystem::path& dir, const Shape& shape) { return Generator(shape).write(dir); }

}  // namespace bench
