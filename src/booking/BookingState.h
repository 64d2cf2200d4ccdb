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
    bool bookingInProgress = false;

    // Working record numbers of the booking procedures.
    std::int16_t currentBookingRec = 0;
    std::int16_t currentEventRec = 0;
    std::int16_t currentScheduleRec = 0;

    // Room search.
    bool propertiesChanged = false;
    bool findNextMode = false;
    std::int16_t lastFoundRec = 0;
    std::int16_t foundRoomSize = 0;
    std::string foundRoomNo;
    std::string eventRoomNo;
    // ROOM EVENTS was asked for by the booking screen, which a room not
    // found returns to.
    bool viewFromBooking = false;

    // The schedule record being worked on.
    bool scheduleFound = false;
    PerSlot<char> slotFlags{};  // as SlotFlags holds it
    PerSlot<std::string> slotCells;
    std::string cellOfNewSlots;

    // The current booking, and its record as this run wrote it: a save
    // extends it only while the file still holds that same booking.
    std::int16_t madeBookingRec = 0;
    BookingRecord madeBooking;
    std::int16_t madeEventCount = 0;
    std::int16_t newEventRec = 0;
    std::int16_t lastEventRec = 0;
    std::string lastContact;
    std::string lastDate;
    std::string lastRoom;
    bool tooManyEvents = false;
    // The answer to the take-back of an event over the limit, once the
    // clerk has given it (asked with the lock given back, the save then run
    // again).
    std::optional<bool> takeBackAnswer;
    // The highest record number the running save has placed in any file,
    // for the capacity warning.
    int highestNewRecordNo = 0;

    // Start and end time of the event the last deletion freed.
    std::string deletedStartTime;
    std::string deletedEndTime;
    // Set when a deleteEvent ran to its end.
    bool eventDeleted = false;
};
