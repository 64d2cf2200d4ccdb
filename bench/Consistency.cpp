/*
 * Loads the four record files of a directory into memory and cross-checks them, returning the
 * complaints as text. Bookings lead to events and events to schedule records, and what they claim
 * is tallied on the way. Later passes over the events and the schedules then find records and
 * slots that no booking accounts for. The walk along the bookings must therefore come before these
 * passes, and a Checker is good for one run, since its tallies are not reset.
 */
#include "Consistency.h"

#include <fstream>
#include <iterator>
#include <set>

#include "store/Numbers.h"
#include "store/Records.h"

namespace bench {

namespace {

constexpr std::size_t kReportedProblems = 10;

// A missing file reads as empty and yields no records. Bytes behind the last whole record are
// reported but not decoded.
template <typename Record>
std::vector<Record> readAll(const std::filesystem::path& file, int length, std::vector<std::string>& problems) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.size() % static_cast<std::size_t>(length) != 0)
        problems.push_back(file.filename().string() + ": not a whole number of records");
    std::vector<Record> records(1);  // record numbers count from 1
    for (std::size_t at = 0; at + static_cast<std::size_t>(length) <= bytes.size(); at += static_cast<std::size_t>(length))
        records.push_back(Record::decode(bytes.substr(at, static_cast<std::size_t>(length))));
    return records;
}

// Slots are half hours counted from 01:00, so "07:00a" is 2 x 7 - 1 = 13, and "05:00p" becomes
// hour 17 and slot 33. An afternoon hour of 12 stays as it is: "12:30p" gives 24.
int slotOfTime(const std::string& time) {
    int hour = wholeValue(time.substr(0, 2));
    if (time.size() == 6 && time[5] == 'p' && hour != 12) hour += 12;
    return 2 * hour + (time.substr(3, 2) == "30" ? 1 : 0) - 1;
}

class Checker {
public:
    explicit Checker(const std::filesystem::path& dir)
        : bookings_(readAll<BookingRecord>(dir / "BOOKING.DAT", kBookingRecordLength, problems_)),
          events_(readAll<EventRecord>(dir / "EVENT.DAT", kEventRecordLength, problems_)),
          schedules_(readAll<RoomScheduleRecord>(dir / "ROOMSCHD.DAT", kScheduleRecordLength, problems_)),
          rooms_(readAll<RoomDescriptionRecord>(dir / "ROOMDSCR.DAT", kRoomRecordLength, problems_)),
          claimed_(schedules_.size(), 0) {}

    std::vector<std::string> run() {
        std::set<std::string> roomNumbers;
        for (std::size_t r = 1; r < rooms_.size(); ++r) {
            if (rooms_[r].isFree()) continue;
            if (!roomNumbers.insert(rooms_[r].RoomNo.str()).second) note("room " + rooms_[r].RoomNo.str() + " twice");
        }
        // Holds the booking that reached each event, 0 for none. Room numbers are gathered before
        // the walk because it looks them up.
        std::vector<int> heldBy(events_.size(), 0);
        for (std::size_t b = 1; b < bookings_.size(); ++b) walkBooking(static_cast<int>(b), heldBy, roomNumbers);
        for (std::size_t e = 1; e < events_.size(); ++e) {
            if (!events_[e].isFree() && heldBy[e] == 0) note("event " + std::to_string(e) + " belongs to no booking");
            if (events_[e].isFree() && !events_[e].RoomNo.isBlank()) note("free event " + std::to_string(e) + " not blank");
        }
        for (std::size_t s = 1; s < schedules_.size(); ++s) checkSlots(static_cast<int>(s));
        return problems_;
    }

private:
    void note(const std::string& problem) {
        if (problems_.size() < kReportedProblems) problems_.push_back(problem);
    }

    void walkBooking(int b, std::vector<int>& heldBy, const std::set<std::string>& roomNumbers) {
        const BookingRecord& booking = bookings_[static_cast<std::size_t>(b)];
        if (booking.isFree()) return;
        // The first event points back to its booking and a later one to the event before it:
        // booking 7 with events 12 and 15 expects the back links 7 and 12.
        int prev = b;
        int e = booking.FirstEventRec;
        for (int k = 1; k <= booking.EventCount; ++k) {
            // Tested before e is used as an index. A chain that ends early arrives here too, with
            // e at 0, and there is no link left to follow.
            if (e < 1 || e >= static_cast<int>(events_.size())) {
                note("booking " + std::to_string(b) + ": event " + std::to_string(k) + " missing");
                return;
            }
            const EventRecord& event = events_[static_cast<std::size_t>(e)];
            if (event.PrevRec != prev || event.EventSeq != k)
                note("event " + std::to_string(e) + ": wrong back link or position");
            if (heldBy[static_cast<std::size_t>(e)] != 0) note("event " + std::to_string(e) + " in two chains");
            heldBy[static_cast<std::size_t>(e)] = b;
            if (roomNumbers.count(event.RoomNo.str()) == 0) note("event " + std::to_string(e) + ": unknown room");
            checkHeld(b, e, event);
            prev = e;
            e = event.NextRec;
        }
        // After the counted events the link must be 0. Counting the steps also ends the walk on a
        // circular chain.
        if (e != 0) note("booking " + std::to_string(b) + ": chain longer than its count");
    }

    void checkHeld(int b, int e, const EventRecord& event) {
        const int s = event.SchedRec;
        if (s < 1 || s >= static_cast<int>(schedules_.size())) {
            note("event " + std::to_string(e) + ": no schedule record");
            return;
        }
        const RoomScheduleRecord& sched = schedules_[static_cast<std::size_t>(s)];
        if (!(sched.RoomNo == event.RoomNo) || !(sched.SchedDate == event.EventDate))
            note("event " + std::to_string(e) + ": schedule record of another room or date");
        const std::string data = sched.SlotData.str();
        // The end slot is not held: 07:00a to 08:00a covers slots 13 and 14. Slot 13 has its flag
        // at index 12 and its booking number in the six characters from 72.
        for (int slot = slotOfTime(event.StartTime.str()); slot < slotOfTime(event.EndTime.str()); ++slot) {
            const std::size_t i = static_cast<std::size_t>(slot - 1);
            if (sched.SlotFlags[i] != 'X' || wholeValue(data.substr(i * 6, 6)) != b)
                note("event " + std::to_string(e) + ": slot " + std::to_string(slot) + " not held");
            // Counted even when the slot is wrong, so two events on one slot claim two where
            // checkSlots finds one.
            ++claimed_[static_cast<std::size_t>(s)];
        }
    }

    void checkSlots(int s) {
        const RoomScheduleRecord& sched = schedules_[static_cast<std::size_t>(s)];
        const std::string data = sched.SlotData.str();
        int heldSlots = 0;
        for (std::size_t i = 0; i < static_cast<std::size_t>(kSlots); ++i) {
            const bool held = sched.SlotFlags[i] == 'X';
            heldSlots += held ? 1 : 0;
            // A held slot must have data and an unheld one must be free, so the two tests being
            // equal means a contradiction.
            if (held == (data.substr(i * 6, 6) == kFreeSlotData))
                note("schedule " + std::to_string(s) + ": flag and data of slot " + std::to_string(i + 1) + " disagree");
        }
        if (heldSlots != claimed_[static_cast<std::size_t>(s)])
            note("schedule " + std::to_string(s) + ": slots held by no event");
    }

    // Declared first, because readAll already appends to it while the members below are being
    // initialised.
    std::vector<std::string> problems_;
    std::vector<BookingRecord> bookings_;
    std::vector<EventRecord> events_;
    std::vector<RoomScheduleRecord> schedules_;
    std::vector<RoomDescriptionRecord> rooms_;
    std::vector<int> claimed_;  // slots the events say they hold, per schedule record
};

}  // namespace

std::vector<std::string> consistencyProblems(const std::filesystem::path& dir) { return Checker(dir).run(); }

}  // namespace bench
