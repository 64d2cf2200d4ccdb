#pragma once
#include "ui/Form.h"

struct App;

class Calend2 : public ui::Form {
public:
    Calend2();

    static constexpr ui::Colors kButtonColors{14, 0};
    static constexpr ui::Colors kHeadingColors{4, 15};
    static constexpr ui::Colors kDayColors{11, 0};
    static constexpr ui::Colors kPickedColors{9, 11};
    static constexpr int kDayCells = 42;

    // Weekday headings: a label array that never takes the focus.
    class Headings : public ui::LabelArray {
    public:
        using ui::LabelArray::LabelArray;
        bool focusable() const override { return false; }
    };

    ui::Label Label2{"Label2", 1, 28, 1, 22, "Select Month and Year"};
    ui::Frame Frame1{"Frame1", 2, 22, 13, 34};
    // Inside Frame1; the arrays sit at the frame's origin so that each cell
    // keeps its own frame position.
    ui::Label labMth{"labMth", 0, 6, 1, 10, "", kHeadingColors};
    ui::Label labYr{"labYr", 0, 16, 1, 4, "", kHeadingColors};
    Headings Label3{"Label3", 0, 0, kHeadingColors};
    ui::LabelArray Label1{"Label1", 0, 0, kDayColors};

    ui::Button cmdNextMth{"cmdNextMth", 7, 3, 1, 16, "NEXT MONTH", kButtonColors};
    ui::Button cmdPrevMth{"cmdPrevMth", 9, 3, 1, 16, "PREVIOUS MONTH", kButtonColors};
    ui::Button cmdThisMth{"cmdThisMth", 11, 3, 1, 16, "TODAY  ", kButtonColors};
    ui::Button cmdNextYr{"cmdNextYr", 7, 59, 1, 16, "NEXT YEAR", kButtonColors};
    ui::Button cmdPrevYr{"cmdPrevYr", 11, 59, 1, 16, "PREVIOUS YEAR", kButtonColors};
    ui::Label Label4{"Label4", 15, 30, 1, 19, "Click Required Day"};
    ui::TextBox txtMsgCal{"txtMsgCal", 17, 2, 3, 21, ui::Colors{3, 15}, true};
    ui::Button cmdExit{"cmdExit", 18, 30, 1, 16, "CANCEL", kButtonColors};
};

// Connects the screen's events to their handlers.
void bindCalend2(App& app);
