#pragma once
// Room events, user events and the room survey.
#include <string>

struct App;

void ViewRm(App& app);
void bldRmGrid(App& app);
void shwEvnts(App& app);
void roomSurvey(App& app);
// The calendar's day pick in survey mode: starts the survey of `date`
// (YYYYMMDD) on the ROOMSCAN screen.
void surveyFromCalendar(App& app, const std::string& date);
