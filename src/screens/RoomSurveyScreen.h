#pragma once
#include <string>

#include "ui/Form.h"

struct ScreenContext;

// The time grids of every room booked on one date, a page at a time.
class RoomSurveyScreen : public ui::Form {
public:
    RoomSurveyScreen();

    ui::TextBox txtRepScan{"txtRepScan", 1, 2, 15, 74, ui::kFieldColors, true};
    ui::Button cmdCalScan{"cmdCalScan", 17, 12, 1, 12, "Calendar"};
    ui::Button cmdPrintScan{"cmdPrintScan", 17, 52, 1, 12, "Print"};
    ui::Button cmdNext{"cmdNext", 17, 32, 1, 12, "More"};
};

// ROOM SURVEY (ROOMSCAN): the next page on the screen.
void roomSurvey(ScreenContext& ctx);
void cmdCalScan_Click(ScreenContext& ctx);
// Prints the page shown, under the report heading on page 1.
void printSurveyPage(ScreenContext& ctx);
void mnuExitScan_Click(ScreenContext& ctx);
namespace room_survey {
// More.
void cmdNext_Click(ScreenContext& ctx);
}  // namespace room_survey
// The calendar's day pick in survey mode: starts the survey of `date`
// (YYYYMMDD) on this screen.
void surveyFromCalendar(ScreenContext& ctx, const std::string& date);

// Connects the screen's events to their handlers.
void bindRoomSurveyScreen(ScreenContext& ctx);
