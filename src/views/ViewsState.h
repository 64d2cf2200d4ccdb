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
};
