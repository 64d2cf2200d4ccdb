#pragma once
// Where the room survey stands: the rooms of its date and the page shown.
#include <cstdint>
#include <string>
#include <vector>

struct SurveyEntry {
    std::string recordNo;  // schedule record number as text (" 12")
    std::string roomNo;    // 10 characters
};

struct ViewsState {
    // Rooms booked on surveyDate, in room-number order; as many as there are.
    std::vector<SurveyEntry> surveyTable;
    std::string surveyDate;
    std::string surveyDateText;
    std::int16_t surveyPage = 0;
    bool surveyRestart = false;
    std::int16_t surveyIndex = 0;
    bool surveyEnd = false;
    bool surveyFound = false;
    std::string surveyText;
};
