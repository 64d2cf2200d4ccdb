#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct SurveyEntry {
    std::string recordNo;  // schedule record number as text (" 12")
    std::string roomNo;    // 10 characters
};

struct ViewsState {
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
