#pragma once
// The room search, reservation making and event deletion.
#include <cstdint>
#include <optional>

#include "booking/BookingOutcome.h"
#include "store/FixedText.h"
#include "store/Records.h"
#include "store/Scan.h"

struct BookingState;
struct Context;
struct TimeRequest;
struct BookingEntry;

// A walk along an event chain gives up after this many steps: chains are
// at most 996 events long, so a longer walk means a broken file.
constexpr int kChainLimit = 1000;

// FIND: the first room, from the first or (findNextMode) after the one
// found last, that seats the entry's seats and has every required property.
// On a match the room comes back in `room`, and foundRoomNo, eventRoomNo
// and foundRoomSize are set; lastFoundRec is where the search stopped. A
// seating that cannot be searched for is refused with its reason.
struct RoomSearchResult {
    const char* refusal = nullptr;
    bool matched = false;
    RoomDescriptionRecord room;  // the room matched
};
// FIND and FIND NEXT under the shared lock: the search, and when FIND NEXT
// finds nothing after the room found last, the search again from the first.
RoomSearchResult findRoom(Context& ctx, BookingState& b, const BookingEntry& entry);
// Whether the room FIND found is still in the catalogue with the seats and
// properties the screen asks for (another clerk may have changed it since).
bool foundRoomStillFits(Context& ctx, BookingState& b, const BookingEntry& entry);

// SAVE: the entry checked, then the reservation made (makeReservation), in one
// locked part. `takeBack`: the answer to "You are deleting an event" once
// the outcome of the save before asked for it (confirmTakeBack).
BookingOutcome saveBooking(Context& ctx, BookingState& b, const TimeRequest& times, const BookingEntry& entry,
                           std::optional<bool> takeBack = std::nullopt);
// The safety copy of the files once a save has made its reservation, with
// the lock of the save given back: a copy that fails is told as such, and
// the reservation stands.
void copyReservation(Context& ctx);
// The reservation planned from what it reads, then written, in one
// transaction. `schedule`: the room's schedule record for the date, when
// scheduleFound.
void makeReservation(Context& ctx, BookingState& b, const TimeRequest& times, const BookingEntry& entry,
                     const NumberedRecord<RoomScheduleRecord>& schedule, BookingOutcome& out);
// The booking screen's message once a deletion is in the files.
void showDeletion(Context& ctx, BookingState& b, BookingOutcome& out);

// The event a deletion looks for (room, date and start time) and the
// booking it must belong to (last name and initials).
struct EventKey {
    FixedText<10> roomNo;
    FixedText<8> date;
    FixedText<6> startTime;
    FixedText<15> lastName;
    FixedText<4> initials;
};

// Event deletion, with its key from the booking screen; one transaction.
// `confirmed`: the clerk's answer to "You are deleting an event" (asked by
// the screen, or at the take-back of a save over the limit).
BookingOutcome deleteEvent(Context& ctx, BookingState& b, const BookingEntry& typed, bool confirmed);
// The deletion of the event at a record number, which asks nothing; the
// purge's, which has just read it (no two events of one room and date start
// at one time, so it is the event `key` finds).
BookingOutcome deleteEventAt(Context& ctx, BookingState& b, std::int16_t recordNo, const EventKey& key);
// The booking that owns the event at `eventRec` and its record number, when
// its whole chain holds together; record number 0 (nothing said) when the
// chain is broken anywhere.
NumberedRecord<BookingRecord> soundOwner(Context& ctx, std::int16_t eventRec);
