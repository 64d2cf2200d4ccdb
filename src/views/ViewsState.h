#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "booking/BookingState.h"

struct SurveyEntry {
    std::string recordNo;  // schedule record number as text (" 12")
    std::string roomNo;    // 10 characters
};

struct UserBooking {
    std::int16_t recordNo = 0;
    std::string DateMade;
};

struct ViewsState {
    // Rooms booked on SurveyDate, in room-number order; as many as there are.
    std::vector<SurveyEntry> SurveyTable;
    std::string SurveyDate;
    std::string SurveyDateText;
    std::int16_t SurveyPage = 0;
    bool SurveyRestart = false;
    std::int16_t SurveyIndex = 0;
    bool SurveyEnd = false;
    bool SurveyFound = false;
    std::string SurveyText;

    // The bookings of the person shown on USER EVENTS, in the order listed.
    std::vector<UserBooking> UserBookings;
};

// What the views of rooms, events and the survey work with.
struct ViewsContext : BookingContext {
    using BookingContext::BookingContext;
    ViewsState views;
};
