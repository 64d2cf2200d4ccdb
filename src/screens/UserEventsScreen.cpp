/*
 * Builds the report of one person's bookings from the name and initials on the booking screen,
 * shows it and prints it. showUserEvents keeps the full report in ctx.screens.reportText and puts
 * only its leading part in the box. printScreen sends the kept text, not the box's, and other
 * views write to the same place.
 */
#include "screens/UserEventsScreen.h"

#include "screens/ScreenContext.h"
#include "screens/Warning.h"
#include "store/FixedText.h"
#include "store/Print.h"
#include "store/Text.h"
#include "time/Dates.h"
#include "views/Views.h"

UserEventsScreen::UserEventsScreen() : ui::Form("Viewevnt", "  USER EVENTS") {
    add(txtDispEvents);
    add(cmdPrintVw);
    txtDispEvents.readOnly = true;
    txtDispEvents.wrap = false;
    menu = {ui::MenuTitle{"EXIT", "mnuExit", {}, {}}};
}

void showUserEvents(ScreenContext& ctx) {
    const FixedText<15> lastName(upperCase(ctx.bookingScreen.txtContactBk.text()));
    const FixedText<4> initials(upperCase(ctx.bookingScreen.txtInitsBk.text()));
    if (lastName.isBlank() || initials.isBlank()) {
        // The cursor goes to the name even when only the initials are missing.
        ctx.bookingScreen.setFocus(ctx.bookingScreen.txtContactBk);
        showWarning(ctx, "Enter name and initials");
        return;
    }

    const UserReport report = userReport(ctx, lastName, initials);
    ctx.screens.reportText = report.text;
    if (report.bookings == 0) {
        showWarning(ctx, "No events found for this user");
        return;
    }
    // The screen gets the text as it stood after the last booking's events:
    // the lines that close that booking are only printed.
    ctx.desktop.show(ctx.userEventsScreen);
    // With a report of 500 characters and a shownLength of 460, the box gets the first 460 and
    // PRINT sends all 500.
    ctx.userEventsScreen.txtDispEvents.setText(ctx.screens.reportText.substr(0, report.shownLength));
}

void printScreen(ScreenContext& ctx) {
    std::string year, month, day;
    formatDate(ctx, year, month, day);
    // The heading is joined on for the printout alone and not stored, so printing twice does not
    // double it.
    printText(ctx, eventReportHeading(year + month + day) + ctx.screens.reportText);
}

namespace viewevnt {

// The screen stays open behind the booking screen.
void mnuExit_Click(ScreenContext& ctx) { ctx.desktop.show(ctx.bookingScreen); }

}  // namespace viewevnt

void bindUserEventsScreen(ScreenContext& ctx) {
    UserEventsScreen& f = ctx.userEventsScreen;
    f.cmdPrintVw.onClick = [&ctx] { printScreen(ctx); };
    f.menu[0].action = [&ctx] { viewevnt::mnuExit_Click(ctx); };
}
