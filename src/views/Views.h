#pragma once
// Room events, user events and the room survey: each reads what it needs
// from the files and returns its text; the screens show and print it. What
// a screen calls (readRoomDay, userReport, nextSurveyPage) takes the shared
// data lock itself, closes its files and shows no box: it returns what it
// found, and the screen says so. roomGrid, which both room views build
// with, runs under that lock.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/Records.h"

struct Context;
struct ViewsState;

// ROOM EVENTS: room `roomNo` on `date`.
struct RoomDay {
    enum class Outcome {
        NoRoom,      // the room is not in the catalogue
        NoBookings,  // the room has no schedule for the date
        Booked,      // `grid` holds the day's time grid
    };
    Outcome outcome = Outcome::NoRoom;
    // Of a room found: its size, then its five properties.
    std::vector<std::string> sizeAndProperties;
    // Of a room found: where the schedule search stopped, the record found
    // or the one past the end.
    std::int16_t scheduleRecord = 0;
    std::string grid;
};
RoomDay readRoomDay(Context& ctx, const FixedText<10>& roomNo, const FixedText<8>& date);
// The time grid of `schedule`, its bookings read from BOOKING.DAT.
std::string roomGrid(Context& ctx, const RoomScheduleRecord& schedule);
// The printed room report: a heading dated `today`, the room and date
// shown, then their grid.
std::string roomReport(const std::string& today, const std::string& roomNo, const std::string& date,
                       const std::string& grid);

// USER EVENTS: the bookings of `name` and `inits`, each with its events
// and the lines that close it on paper; no booking when none is found.
struct UserReport {
    int bookings = 0;
    std::string text;
    std::size_t shownLength = 0;  // the screen shows the text up to here
};
UserReport userReport(Context& ctx, const FixedText<15>& name, const FixedText<4>& inits);
// The printed event report's heading, dated `today`.
std::string eventReportHeading(const std::string& today);

// ROOM SURVEY: surveyText := the next page of the survey of surveyDate, the
// first after surveyRestart; the no-bookings text when page 1 has no room.
// surveyFound tells whether the page holds a room. Returns the grid of the
// page's last room, when it holds one.
std::optional<std::string> nextSurveyPage(Context& ctx, ViewsState& survey);
// The printed page shown: under the report heading, dated `spelledToday`,
// on page 1.
std::string surveyReport(const ViewsState& survey, const std::string& spelledToday);
