#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "booking/BookingEntry.h"
#include "store/Records.h"

struct BookingState {
    // FIND found a room that has not been booked yet: leaving the booking
    // screen asks first.
    bool BookingInProgress = false;

    // Working record numbers of the booking procedures.
    std::int16_t CurBookingRec = 0;
    std::int16_t CurEventRec = 0;
    std::int16_t CurSchedRec = 0;

    // Room search.
    bool PropsChanged = false;
    bool FindNextMode = false;
    std::int16_t LastFoundRec = 0;
    std::int16_t FoundRoomSize = 0;
    std::string FoundRoomNo;
    std::string EventRoomNo;
    // ROOM EVENTS was asked for by the booking screen, which a room not
    // found returns to.
    bool ViewFromBooking = false;

    // The schedule record being worked on.
    bool SchedFound = false;
    PerSlot<char> SlotFlag{};  // as SlotFlags holds it
    PerSlot<std::string> SlotCell;
    std::string NewSlotCell;

    // The current booking, and its record as this run wrote it: a save
    // extends it only while the file still holds that same booking.
    std::int16_t MadeBookingRec = 0;
    BookingRecord MadeBooking;
    std::int16_t MadeEventCount = 0;
    std::int16_t NewEventRec = 0;
    std::int16_t LastEventRec = 0;
    std::string LastContact;
    std::string LastDate;
    std::string LastRoom;
    bool TooManyEvents = false;
    // The answer to the take-back of an event over the limit, once the
    // clerk has given it (asked with the lock given back, the save then run
    // again).
    std::optional<bool> TakeBackAnswer;
    // The highest record number the running save has placed in any file,
    // for the capacity warning.
    int HighestNewRec = 0;

    // Start and end time of the event the last deletion freed.
    std::string DelStartTime;
    std::string DelEndTime;
    // Set when a delEvent ran to its end.
    bool EventDeleted = false;
};
