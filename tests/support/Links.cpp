#include "support/Links.h"

#include <fstream>
#include <iterator>
#include <set>

#include "store/Numbers.h"
#include "store/Records.h"
#include "time/TimeSlots.h"

namespace {

template <typename Record>
std::vector<Record> readAll(const std::filesystem::path& file, int length) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    std::vector<Record> out;
    for (std::size_t at = 0; at + static_cast<std::size_t>(length) <= bytes.size(); at += static_cast<std::size_t>(length))
        out.push_back(Record::decode(bytes.substr(at, static_cast<std::size_t>(length))));
    return out;
}

}  // namespace

std::vector<std::string> linkProblems(const std::filesystem::path& dataDir) {
    const auto bookings = readAll<BookingRecord>(dataDir / "BOOKING.DAT", kBookingRecordLength);
    const auto events = readAll<EventRecord>(dataDir / "EVENT.DAT", kEventRecordLength);
    const auto schedules = readAll<RoomScheduleRecord>(dataDir / "ROOMSCHD.DAT", kScheduleRecordLength);
    std::vector<std::string> problems;
    auto problem = [&](const std::string& text) { problems.push_back(text); };
    auto inRange = [](int r, std::size_t size) { return r >= 1 && static_cast<std::size_t>(r) <= size; };

    std::set<int> chained;
    for (std::size_t i = 0; i < bookings.size(); ++i) {
        const BookingRecord& b = bookings[i];
        const int bookingNo = static_cast<int>(i + 1);
        if (b.isFree()) continue;
        const std::string who = "booking " + std::to_string(bookingNo);
        int r = b.FirstEventRec;
        int prev = bookingNo;
        for (int k = 1; k <= b.EventCount; ++k) {
            if (!inRange(r, events.size())) {
                problem(who + ": event " + std::to_string(k) + " is record " + std::to_string(r));
                break;
            }
            const EventRecord& e = events[static_cast<std::size_t>(r - 1)];
            if (!chained.insert(r).second) problem(who + ": event " + std::to_string(r) + " is in two chains");
            if (e.isFree()) problem(who + ": event " + std::to_string(r) + " is free");
            if (e.EventSeq != k) problem(who + ": event " + std::to_string(r) + " has EventSeq " + std::to_string(e.EventSeq));
            if (e.PrevRec != prev) problem(who + ": event " + std::to_string(r) + " has PrevRec " + std::to_string(e.PrevRec));
            if (k == b.EventCount && e.NextRec != 0) problem(who + ": the last event " + std::to_string(r) + " has a next");
            if (!inRange(e.SchedRec, schedules.size())) {
                problem(who + ": event " + std::to_string(r) + " has schedule " + std::to_string(e.SchedRec));
            } else {
                const RoomScheduleRecord& s = schedules[static_cast<std::size_t>(e.SchedRec - 1)];
                const int slot = slotOf(e.StartTime.str());
                if (s.RoomNo != e.RoomNo || s.SchedDate != e.EventDate) {
                    problem(who + ": event " + std::to_string(r) + " points at the schedule of another room or date");
                } else if (slot >= 1 && (s.SlotFlags.str()[static_cast<std::size_t>(slot - 1)] != 'X' ||
                                         wholeValue(s.SlotData.str().substr(static_cast<std::size_t>(slot - 1) * 6, 6)) != bookingNo)) {
                    problem(who + ": the start slot of event " + std::to_string(r) + " is not booked for it");
                }
            }
            prev = r;
            r = e.NextRec;
        }
    }
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (!events[i].isFree() && !chained.count(static_cast<int>(i + 1)))
            problem("event " + std::to_string(i + 1) + " is in no chain");
    }
    for (std::size_t i = 0; i < schedules.size(); ++i) {
        const RoomScheduleRecord& s = schedules[i];
        for (int slot = 1; slot <= kSlots; ++slot) {
            if (s.SlotFlags.str()[static_cast<std::size_t>(slot - 1)] != 'X') continue;
            const int owner = wholeValue(s.SlotData.str().substr(static_cast<std::size_t>(slot - 1) * 6, 6));
            if (!inRange(owner, bookings.size()) || bookings[static_cast<std::size_t>(owner - 1)].isFree())
                problem("schedule " + std::to_string(i + 1) + " slot " + std::to_string(slot) + " is held by booking " +
                        std::to_string(owner) + ", which is not in use");
        }
    }
    return problems;
}

::testing::AssertionResult linksWhole(const std::filesystem::path& dataDir) {
    const std::vector<std::string> problems = linkProblems(dataDir);
    if (problems.empty()) return ::testing::AssertionSuccess();
    ::testing::AssertionResult result = ::testing::AssertionFailure();
    for (const std::string& p : problems) result << "\n  " << p;
    return result;
}
