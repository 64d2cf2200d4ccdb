#pragma once
// Room events, user events and the room survey.
#include <cstddef>
#include <string>

struct ViewsContext;

// ROOM EVENTS: the room of KeyRoomNo read into the room buffer; false when
// it is not in the catalogue.
bool findKeyRoom(ViewsContext& ctx);
// The schedule of KeyRoomNo on KeyDate read into the schedule buffer, at
// record CurSchedRec; false when the room has no bookings that day.
bool findKeySchedule(ViewsContext& ctx);
// ReportText := the time grid of the schedule record in the schedule buffer.
void bldRmGrid(ViewsContext& ctx);
// The printed room report: a heading dated `today`, the room and date
// shown, then the grid in ReportText.
std::string roomReport(const ViewsContext& ctx, const std::string& today, const std::string& roomNo,
                       const std::string& date);

// USER EVENTS: ReportText := the bookings of KeyName and KeyInits, each
// with its events and the lines that close it on paper.
struct UserReport {
    int bookings = 0;
    std::size_t shownLength = 0;  // the screen shows the text up to here
};
UserReport userReport(ViewsContext& ctx);
// Collects the person's bookings into UserBookings, ordered by DateMade
// (equal dates in file order); returns how many.
int getUsrBkngs(ViewsContext& ctx);
// Appends the events of the booking in the booking buffer to ReportText,
// read through the read channel of EVENT.DAT, which the caller has opened.
void procEvnts(ViewsContext& ctx);
// The printed event report's heading, dated `today`.
std::string eventReportHeading(const std::string& today);

// ROOM SURVEY: SurveyText := the next page of the survey of SurveyDate, the
// first after SurveyRestart; the no-bookings text when page 1 has no room.
// SurveyFound tells whether the page holds a room.
void nextSurveyPage(ViewsContext& ctx);
void findSurveyRooms(ViewsContext& ctx);
void surveyPage(ViewsContext& ctx);
// Prints the page shown, under the report heading on page 1.
void prtSurvey(ViewsContext& ctx);
