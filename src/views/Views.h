#pragma once
// Room events, user events and the room survey.
struct App;

void ViewRm(App& app);
void bldRmGrid(App& app);
void shwEvnts(App& app);
void roomSurvey(App& app);
