#pragma once
// Half-hour TimeSlots, the three pick lists and the time check of a save.
#include <string>

#include "ui/Controls.h"

struct App;

void loadTime(App& app, ui::ItemList& list);
void loadETme(App& app, ui::ItemList& list);
void loadDurn(App& app, ui::ItemList& list);
void timePntr(App& app);
// The time check of SAVE: sets ErrorFlag ("T" when rejected), ReqSlot,
// ReqStartTime, ReqEndTime, ReqEndHour from the three list texts.
void scrTimesBk(App& app, const std::string& startText, const std::string& endText,
                const std::string& durationText);
// StartTime and EndTime of the EventRecord buffer.
void setEvTimes(App& app);
std::string fixEndTm(App& app, const std::string& time);
