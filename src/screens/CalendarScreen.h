#pragma once
// The calendar screen CALEND2: a month of day cells from which a day is
// picked for the booking screen, the room events view or the room survey.
// Where a picked day goes is the shell's hand-over.
#include <optional>
#include <string>

#include "ui/Form.h"

struct ScreenContext;

class CalendarScreen : public ui::Form {
public:
    CalendarScreen();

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

    ui::Label titleLabel{"Label2", 1, 28, 1, 22, "Select Month and Year"};
    ui::Frame frame{"Frame1", 2, 22, 13, 34};
    // Inside frame; the arrays sit at the frame's origin so that each cell
    // keeps its own frame position.
    ui::Label labMth{"labMth", 0, 6, 1, 10, "", kHeadingColors};
    ui::Label labYr{"labYr", 0, 16, 1, 4, "", kHeadingColors};
    Headings weekdayHeadings{"Label3", 0, 0, kHeadingColors};
    ui::LabelArray dayGrid{"Label1", 0, 0, kDayColors};

    ui::Button cmdNextMth{"cmdNextMth", 7, 3, 1, 16, "NEXT MONTH", kButtonColors};
    ui::Button cmdPrevMth{"cmdPrevMth", 9, 3, 1, 16, "PREVIOUS MONTH", kButtonColors};
    ui::Button cmdThisMth{"cmdThisMth", 11, 3, 1, 16, "TODAY  ", kButtonColors};
    ui::Button cmdNextYr{"cmdNextYr", 7, 59, 1, 16, "NEXT YEAR", kButtonColors};
    ui::Button cmdPrevYr{"cmdPrevYr", 11, 59, 1, 16, "PREVIOUS YEAR", kButtonColors};
    ui::Label clickDayHint{"Label4", 15, 30, 1, 19, "Click Required Day"};
    ui::TextBox txtMsgCal{"txtMsgCal", 17, 2, 3, 21, ui::Colors{3, 15}, true};
    ui::Button cmdExit{"cmdExit", 18, 30, 1, 16, "CANCEL", kButtonColors};
};

// Fills the day cells, labMth and labYr for a month; todayCell when the
// month holds today. Leaves the colours alone.
void drawMonth(ScreenContext& ctx, int month, int year);
// Shows the calendar at today's month with today's cell highlighted.
void showCalendarAtToday(ScreenContext& ctx);
// Opens the calendar the one way all its callers do: show CALEND2, put the
// prompt of the mode flags into txtMsgCal, and set it up on first use.
void showCalendar(ScreenContext& ctx);

namespace calendar_screen {
void cmdNextMth_Click(ScreenContext& ctx);
void cmdPrevMth_Click(ScreenContext& ctx);
void cmdNextYr_Click(ScreenContext& ctx);
void cmdPrevYr_Click(ScreenContext& ctx);
// TODAY.
void cmdThisMth_Click(ScreenContext& ctx);
// What a click (or Enter) on day cell `index` does on this screen: the cell
// highlighted, and the day it holds as "YYYYMMDD" for the hand-over
// (Label1_Click); nothing for an empty cell.
std::optional<std::string> pickDay(ScreenContext& ctx, int index);
}  // namespace calendar_screen

// Connects the month and year buttons; the shell binds the day cells,
// CANCEL and EXIT, which hand over to another screen.
void bindCalendarScreen(ScreenContext& ctx);
