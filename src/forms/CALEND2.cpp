/*
 * Lays out the month calendar screen and connects its buttons, day cells and EXIT menu to their
 * handlers. The constructor sets headings and day cells on one grid but gives the day cells no
 * text; a click on one passes its index to the handler.
 */
#include "forms/CALEND2.h"

#include "App.h"
#include "time/Calendar.h"

Calend2::Calend2() : ui::Form("Calend2", "CALENDAR") {
    static const char* const kWeekdays[] = {" S", " M", " T", " W", " T", " F", " S"};
    for (int k = 0; k < 7; ++k) Label3.addCell(2, 6 + 3 * k, 1, 3, kWeekdays[k]);
    // Cell 9 goes to row 3 + 1 = 4 and column 6 + 3 * 2 = 12, under the third heading. Six rows
    // hold any month: 31 days starting in the last column need 6 + 31 = 37 cells.
    for (int i = 0; i < kDayCells; ++i) Label1.addCell(3 + i / 7, 6 + 3 * (i % 7), 1, 3);
    Frame1.add(labMth);
    Frame1.add(labYr);
    Frame1.add(Label3);
    Frame1.add(Label1);

    add(Label2);
    add(Frame1);
    add(cmdNextMth);
    add(cmdPrevMth);
    add(cmdThisMth);
    add(cmdNextYr);
    add(cmdPrevYr);
    add(Label4);
    add(txtMsgCal);
    add(cmdExit);
    txtMsgCal.readOnly = true;
    // The day grid first, so the arrows and Enter pick a day at once.
    setTabOrder({&Label1, &cmdNextMth, &cmdPrevMth, &cmdThisMth, &cmdNextYr, &cmdPrevYr,
                 &cmdExit, &txtMsgCal});
    // bindCalend2 sets the action through menu[0], so EXIT must stay the first title.
    menu = {ui::MenuTitle{"EXIT", "mnuExit", {}, {}}};
}

void bindCalend2(App& app) {
    Calend2& f = app.calend2;
    f.cmdNextMth.onClick = [&app] { calend2::cmdNextMth_Click(app); };
    f.cmdPrevMth.onClick = [&app] { calend2::cmdPrevMth_Click(app); };
    f.cmdThisMth.onClick = [&app] { calend2::cmdThisMth_Click(app); };
    f.cmdNextYr.onClick = [&app] { calend2::cmdNextYr_Click(app); };
    f.cmdPrevYr.onClick = [&app] { calend2::cmdPrevYr_Click(app); };
    f.Label1.onClickIndex = [&app](int index) { calend2::Label1_Click(app, index); };
    f.cmdExit.onClick = [&app] { calend2::cmdExit_Click(app); };
    f.menu[0].action = [&app] { calend2::mnuExit_Click(app); };
}
