#pragma once
// Room events, user events and the room survey.
#include <string>

struct App;

// ROOM EVENTS (VIEWROOM): the room and date typed on the booking screen.
void ViewRm(App& app);
// Fills the properties list of ROOM EVENTS for KeyRoomNo; ErrorFlag set
// when the room is not in the catalogue, else cleared.
void getRmProps(App& app);
// ReportText := the time grid of the schedule record in the schedule buffer.
void bldRmGrid(App& app);
void prtRoom(App& app);
void cmdCalVwRm_Click(App& app);
namespace viewroom {
void mnuExit_Click(App& app);
}  // namespace viewroom

// USER EVENTS (VIEWEVNT): the bookings of the name and initials typed on
// the booking screen.
void shwEvnts(App& app);
// Collects the person's bookings into UserBookings, ordered by DateMade
// (equal dates in file order); returns how many.
int getUsrBkngs(App& app);
// Appends the events of the booking in the booking buffer to ReportText,
// read through the read channel of EVENT.DAT, which the caller has opened.
// shwEvnts puts the text on the screen once all bookings are in.
void procEvnts(App& app);
void printScreen(App& app);
namespace viewevnt {
void mnuExit_Click(App& app);
}  // namespace viewevnt

// ROOM SURVEY (ROOMSCAN).
void roomSurvey(App& app);
void findSurveyRooms(App& app);
void surveyPage(App& app);
void prtSurvey(App& app);
void cmdCalScan_Click(App& app);
void mnuExitScan_Click(App& app);
namespace roomscan {
// More.
void cmdNext_Click(App& app);
}  // namespace roomscan
// The calendar's day pick in survey mode: starts the survey of `date`
// (YYYYMMDD) on the ROOMSCAN screen.
void surveyFromCalendar(App& app, const std::string& date);
