// The four record types: any bytes decode, encode back to themselves (cut
// or filled with zero bytes to the record's length, as a short read
// fills a record), and decode again to the same fields.
#include "store/Records.h"

#include <cstdint>
#include <string>
#include <tuple>

#include "support/Check.h"

namespace {

auto fields(const BookingRecord& r) {
    return std::tie(r.LastName, r.Initials, r.Notes, r.DateMade, r.PhoneNo, r.FirstEventRec, r.EventCount);
}

auto fields(const EventRecord& r) {
    return std::tie(r.PrevRec, r.NextRec, r.SchedRec, r.RoomNo, r.EventDate, r.StartAmPm, r.StartTime, r.EndTime,
                    r.EventSeq, r.reserved);
}

auto fields(const RoomScheduleRecord& r) { return std::tie(r.RoomNo, r.SchedDate, r.SlotFlags, r.SlotData); }

auto fields(const RoomDescriptionRecord& r) {
    return std::tie(r.RoomNo, r.RoomSize, r.Property1, r.Property2, r.Property3, r.Property4, r.Property5);
}

template <typename Record>
void roundTrip(const std::string& bytes, std::size_t length, const char* name) {
    const Record first = Record::decode(bytes);
    std::string record = bytes.substr(0, length);
    record.resize(length, '\0');
    const std::string encoded = first.encode();
    if (encoded != record) fuzz::fail(std::string(name) + " does not encode back to the bytes it was decoded from");
    if (fields(Record::decode(encoded)) != fields(first))
        fuzz::fail(std::string(name) + " decodes to other fields the second time");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    roundTrip<BookingRecord>(bytes, kBookingRecordLength, "BookingRecord");
    roundTrip<EventRecord>(bytes, kEventRecordLength, "EventRecord");
    roundTrip<RoomScheduleRecord>(bytes, kScheduleRecordLength, "RoomScheduleRecord");
    roundTrip<RoomDescriptionRecord>(bytes, kRoomRecordLength, "RoomDescriptionRecord");
    return 0;
}
