/*
 * Runs the event booking screen: it passes the fields to the booking functions, which search, save
 * and delete, and shows what they return. The set-up fills the lists, FIND looks for a room, and
 * SAVE checks the date, the seating and the times before it stores the event. The handlers share
 * BookingState: choosing or removing a property sets propertiesChanged, which makes SAVE refuse
 * until FIND clears it, and FIND NEXT is FIND with findNextMode set. The buttons do nothing until
 * bindBookingScreen has connected them.
 */
#include "screens/BookingScreen.h"

#include <string>
#include <utility>
#include <vector>

#include "booking/Booking.h"
#include "booking/NameList.h"
#include "booking/UserName.h"
#include "screens/CalendarScreen.h"
#include "screens/DataSetCheck.h"
#include "screens/RoomEventsScreen.h"
#include "screens/ScreenContext.h"
#include "screens/UserEventsScreen.h"
#include "screens/Warning.h"
#include "store/Numbers.h"
#include "store/Text.h"
#include "time/Dates.h"
#include "time/TimeSlots.h"

namespace {

// Empties the text as well as the choices, because entry() and cmdSaveBk_Click read the text and
// not a selected item.
void emptyCombo(ui::ComboBox& combo) {
    combo.clear();
    combo.text.clear();
    combo.open = false;
}

void showNames(ui::ComboBox& list, std::vector<std::string> names) {
    emptyCombo(list);
    list.assign(std::move(names));
}

// Whether a text is a date of the calendar written YYYYMMDD.
bool isCalendarDate(const std::string& text) {
    // The length and digit checks come first, so that std::stoi below can neither throw nor accept
    // a sign or a blank.
    if (text.size() != 8) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    const int year = std::stoi(text.substr(0, 4));
    const int month = std::stoi(text.substr(4, 2));
    const int day = std::stoi(text.substr(6, 2));
    // For 20270230 the parts are 2027, 2 and 30; February 2027 has 28 days, so the text is
    // refused.
    return day >= 1 && day <= daysInMonth(month, year);
}

// A room record has five property fields, so a room can not offer more than five different ones.
constexpr int kMaxRequiredProps = 5;

// DELETE EVENT, and the take-back of an event over the limit, ask this first.
bool confirmDelete(ScreenContext& ctx) {
    return ctx.dialogs.message("You are deleting an event", "CONFIRM DELETE", true);
}

// The name list takes a name just booked, unless it holds it already.
void listUserName(ui::ComboBox& names, const std::string& entry) {
    for (int i = 0; i < names.count(); ++i) {
        if (names.item(i) == entry) return;
    }
    names.add(entry);
}

// The six lines of the found-room display: size, then the five properties.
void showFoundRoom(BookingScreen& f, const RoomDescriptionRecord& room) {
    f.lstPropsFound.clear();
    // Keeps the first three characters of the size: 120 shows as 120(RmSize), 11 characters padded
    // to 15.
    f.lstPropsFound.add(padTo(room.RoomSize.str().substr(0, 3) + "(RmSize)", 15));
    for (int k = 1; k <= 5; ++k) f.lstPropsFound.add(room.property(k).str());
}

}  // namespace

BookingScreen::BookingScreen() : ui::Form("Mkbkng", "EVENT BOOKING") {
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &lblDateBk,      &txtDateBk,     &lblContactBk,   &txtContactBk,   &lblInitsBk,   &txtInitsBk,
             &lblPhoneNoBk,   &txtPhoneNoBk,  &lblNotesBk,     &txtNotesBk,     &lblRmSizeBk,  &txtRmSizeBk,
             &lblRmNoBk,      &txtRmNoBk,     &lblListNamesBk, &comListNamesBk, &txtComment,   &lblListPropBk,
             &comListPropBk,  &lblListTimeBk, &comListTimeBk,  &lblListDurBk,   &comListDurBk, &lblListEtimeBk,
             &comListEtimeBk, &cmdCalBk,      &lblPropsReq1,   &lblPropsReq2,   &lstPropsReq,  &lblPropsFound1,
             &lblPropsFound2, &lstPropsFound, &cmdSelProp,     &cmdDelProp,     &cmdFindBk,    &cmdFndNxtBk,
             &cmdSaveBk,      &cmdViewRmBk,   &cmdShwEvRmBk,   &cmdClearBk,     &cmdDelEv}) {
        add(*c);
    }
    // The handlers report their results in this box, so the clerk can read it but not type in it.
    txtComment.readOnly = true;
    // Tab goes from the date through the entry fields to the buttons and leaves the comment line
    // and the name list for last, unlike the order in which the controls are added.
    setTabOrder({&txtDateBk,      &txtContactBk, &txtInitsBk,    &txtPhoneNoBk,  &txtNotesBk,
                 &txtRmSizeBk,    &txtRmNoBk,    &comListPropBk, &comListTimeBk, &comListDurBk,
                 &comListEtimeBk, &cmdCalBk,     &lstPropsReq,   &lstPropsFound, &cmdSelProp,
                 &cmdDelProp,     &cmdFindBk,    &cmdFndNxtBk,   &cmdSaveBk,     &cmdViewRmBk,
                 &cmdShwEvRmBk,   &cmdClearBk,   &cmdDelEv,      &txtComment,    &comListNamesBk});
    // No default button: Enter in a field should never save or search by
    // surprise; a focused button is still pressed by Enter.
    setFocus(txtContactBk);
    menu = {ui::MenuTitle{"EXIT", "mnuExit", {}, {}}};
}

// Copies the fields as they stand, so a change such as upperCaseNameAndInitials must come before
// the call. The end time and the duration are not part of the entry; cmdSaveBk_Click hands them to
// checkRequestedTimes instead.
BookingEntry BookingScreen::entry() const {
    BookingEntry e{txtDateBk.text(),    txtContactBk.text(), txtInitsBk.text(),
                   txtPhoneNoBk.text(), txtNotesBk.text(),   txtRmSizeBk.text(),
                   txtRmNoBk.text(),    comListTimeBk.text,  {}};
    for (int i = 0; i < lstPropsReq.count(); ++i) e.requiredProps.push_back(lstPropsReq.item(i));
    return e;
}

// Brings an outcome to the screen, with the warnings last, when the focus, the name list and the
// comment line are already up to date. An outcome without a message leaves the comment line alone,
// which is why the handlers blank it beforehand.
void BookingScreen::show(ScreenContext& ctx, const BookingOutcome& outcome) {
    if (outcome.focusContact) setFocus(txtContactBk);
    if (outcome.bookedName) listUserName(comListNamesBk, *outcome.bookedName);
    if (outcome.message) txtComment.setText(*outcome.message);
    for (const std::string& warning : outcome.warnings) showWarning(ctx, warning);
}

void setUpBookingScreen(ScreenContext& ctx) {
    requirePropertyList(ctx);
    // Read first: a clerk who gives up waiting for the files stays where he was.
    const BookingLists lists = bookingLists(ctx);
    BookingScreen& f = ctx.bookingScreen;
    ctx.desktop.show(f);
    ctx.calendar.roomEventsCalendar = false;
    for (ui::TextBox* box : {&f.txtContactBk, &f.txtInitsBk, &f.txtPhoneNoBk, &f.txtNotesBk, &f.txtRmSizeBk})
        box->setText("");
    f.setFocus(f.txtContactBk);
    // Must come before the lists are filled, as it empties the time, duration and property lists.
    // The name list is not among them; showNames empties that one itself.
    clearBookingScreen(ctx);
    for (const std::string& time : startTimeChoices()) f.comListTimeBk.add(time);
    for (const std::string& time : endTimeChoices()) f.comListEtimeBk.add(time);
    for (const std::string& duration : durationChoices()) f.comListDurBk.add(duration);
    showNames(f.comListNamesBk, lists.names);
    for (const std::string& name : lists.properties) f.comListPropBk.add(name);
    f.txtDateBk.setText(todayYmd(ctx));
}

void openBookingScreen(ScreenContext& ctx) {
    ctx.screens.bookingScreenOpened = true;
    ctx.screens.bookingScreenReady = true;
    setUpBookingScreen(ctx);
}

// Asks nothing and keeps the date, the contact, the initials, the phone number and the notes.
// Whoever calls it has to fill the four emptied lists again, as setUpBookingScreen does.
void clearBookingScreen(ScreenContext& ctx) {
    BookingScreen& f = ctx.bookingScreen;
    f.txtComment.setText("");
    emptyCombo(f.comListEtimeBk);
    emptyCombo(f.comListTimeBk);
    emptyCombo(f.comListDurBk);
    emptyCombo(f.comListPropBk);
    f.txtRmNoBk.setText("");
    f.txtRmSizeBk.setText("");
    f.lstPropsReq.clear();
    f.lstPropsFound.clear();
}

// Changes the boxes themselves, so the clerk sees the same capitals that a later entry() picks up.
void upperCaseNameAndInitials(ScreenContext& ctx) {
    BookingScreen& f = ctx.bookingScreen;
    f.txtContactBk.setText(upperCase(f.txtContactBk.text()));
    f.txtInitsBk.setText(upperCase(f.txtInitsBk.text()));
}

void cmdFindBk_Click(ScreenContext& ctx) {
    BookingScreen& f = ctx.bookingScreen;
    upperCaseNameAndInitials(ctx);
    ctx.booking.propertiesChanged = false;
    f.txtComment.setText("");
    if (f.lstPropsReq.count() > kMaxRequiredProps) {
        showWarning(ctx, "Rooms are limited to 5 properties");
        return;
    }
    // Emptied before entry() copies the fields, so the search is not handed the number of the room
    // found last, and a search without a match leaves no old number on the screen to be saved.
    f.txtRmNoBk.setText("");

    const RoomSearchResult found = findRoom(ctx, ctx.booking, f.entry());
    // A null refusal means the search was carried out; otherwise it is the text to show, and the
    // clerk is put back in the seating field.
    if (found.refusal != nullptr) {
        showWarning(ctx, found.refusal);
        f.setFocus(f.txtRmSizeBk);
        return;
    }
    if (found.matched) {
        f.txtRmNoBk.setText(found.room.RoomNo.str());
        showFoundRoom(f, found.room);
        f.txtComment.setText("A room HAS been found");
        ctx.booking.bookingInProgress = true;
    } else {
        f.txtComment.setText("A room has NOT been found");
        f.lstPropsFound.clear();
    }
}

// Runs the whole of FIND, including the limit on properties and the emptied room number; the mode
// has to be set before that call.
void cmdFndNxtBk_Click(ScreenContext& ctx) {
    upperCaseNameAndInitials(ctx);
    ctx.booking.findNextMode = true;
    cmdFindBk_Click(ctx);
}

void cmdSaveBk_Click(ScreenContext& ctx) {
    BookingScreen& f = ctx.bookingScreen;
    BookingState& b = ctx.booking;
    const std::string date = f.txtDateBk.text();
    // Texts written YYYYMMDD compare in calendar order, so 20261231 comes before 20270101. An
    // empty date sorts before everything and is refused here too.
    if (date < todayYmd(ctx)) {
        showWarning(ctx, "This date has passed.");
        return;
    }
    // A later text such as 20270230 or 2027ab01 passes the comparison; no
    // record may carry it.
    if (!isCalendarDate(date)) {
        showWarning(ctx, "The date is not a real calendar date.  Enter it as YYYYMMDD.");
        return;
    }
    f.txtComment.setText("");
    upperCaseNameAndInitials(ctx);
    // The room was matched against the earlier property list and may lack one chosen since.
    // Removing a property sets the flag as well.
    if (b.propertiesChanged) {
        showWarning(ctx, "Properties have changed. Click on FIND before SAVE");
        return;
    }
    // The whole number the search compared, so that a room found for
    // 12.5 seats (12) can be booked; unclamped, so that a seating beyond
    // 16 bits still counts as more.
    if (wholeNumber(f.txtRmSizeBk.text()) > b.foundRoomSize) {
        showWarning(ctx, "Required seating has increased.  Click on FIND before SAVE");
        return;
    }
    // The start, end and duration texts are judged together and give either a refusal to show or
    // the request that saveBooking takes.
    const CheckedTimes times = checkRequestedTimes(f.comListTimeBk.text, f.comListEtimeBk.text, f.comListDurBk.text);
    if (times.refusal) {
        showWarning(ctx, *times.refusal);
    } else {
        BookingOutcome saved = saveBooking(ctx, ctx.booking, times.request, f.entry());
        if (saved.confirmTakeBack) {
            // Over the event limit: asked with the lock given back, then saved
            // again with the answer.
            f.show(ctx, saved);
            // The question is an argument of the call, so it is answered before saveBooking begins
            // its work.
            saved = saveBooking(ctx, ctx.booking, times.request, f.entry(), confirmDelete(ctx));
        }
        f.show(ctx, saved);
        // After the take-back, so that the copy never holds an event taken back.
        if (saved.made) copyReservation(ctx);
    }
}

// Takes the property without counting; the limit of five is checked by cmdFindBk_Click.
void cmdSelProp_Click(ScreenContext& ctx) {
    BookingScreen& f = ctx.bookingScreen;
    if (!f.comListPropBk.text.empty()) f.lstPropsReq.add(f.comListPropBk.text);
    // Set even when no property was chosen, so any click here makes the next SAVE ask for a FIND.
    ctx.booking.propertiesChanged = true;
}

void cmdDelProp_Click(ScreenContext& ctx) {
    BookingScreen& f = ctx.bookingScreen;
    const int selected = f.lstPropsReq.selectedIndex();
    // A negative index means that no line is selected, and then there is nothing to remove.
    if (selected >= 0) f.lstPropsReq.removeAt(selected);
    ctx.booking.propertiesChanged = true;
}

// Once confirmed, wipes what was typed and found, the date included. The drop-down lists keep
// their choices and chosen texts, so the clerk can go on without a new set-up.
void cmdClearBk_Click(ScreenContext& ctx) {
    BookingScreen& f = ctx.bookingScreen;
    if (!ctx.dialogs.message("Click OK to clear the screen", "WARNING", true)) return;
    for (ui::TextBox* box : {&f.txtDateBk, &f.txtContactBk, &f.txtInitsBk, &f.txtPhoneNoBk, &f.txtNotesBk, &f.txtRmNoBk,
                             &f.txtRmSizeBk, &f.txtComment})
        box->setText("");
    f.lstPropsReq.clear();
    f.lstPropsFound.clear();
}

void cmdViewRmBk_Click(ScreenContext& ctx) {
    upperCaseNameAndInitials(ctx);
    ctx.bookingScreen.txtComment.setText("");
    // Set before the call, so that the flag is already on when showRoomEvents runs.
    ctx.booking.viewFromBooking = true;
    showRoomEvents(ctx);
}

void cmdShwEvRmBk_Click(ScreenContext& ctx) {
    upperCaseNameAndInitials(ctx);
    ctx.bookingScreen.txtComment.setText("");
    showUserEvents(ctx);
}

void cmdCalBk_Click(ScreenContext& ctx) {
    BookingScreen& f = ctx.bookingScreen;
    // Also tells the calendar's CANCEL that TODAY was not the last action.
    f.setFocus(f.txtContactBk);
    f.txtComment.setText("");
    showCalendar(ctx);
}

void cmdDelEv_Click(ScreenContext& ctx) {
    BookingScreen& f = ctx.bookingScreen;
    f.txtComment.setText("");
    // A clerk who declines does not end the handler: deleteEvent is given the answer, and its
    // outcome is shown either way.
    const bool confirmed = confirmDelete(ctx);
    f.show(ctx, deleteEvent(ctx, ctx.booking, f.entry(), confirmed));
    // Read anew: the deletion's own lock is given back.
    showNames(f.comListNamesBk, bookedNames(ctx));
}

void comListNamesBk_Click(ScreenContext& ctx) {
    BookingScreen& f = ctx.bookingScreen;
    const std::string& entry = f.comListNamesBk.text;
    f.txtContactBk.setText(entry.substr(0, kUserNameLastName));
    // The initials are the last characters of the item. The subtraction is unsigned and would wrap
    // round for a shorter text, making substr throw, so a text no longer than the initials goes in
    // whole.
    f.txtInitsBk.setText(entry.size() > kUserNameInitials ? entry.substr(entry.size() - kUserNameInitials) : entry);
}

// The handlers keep a reference to ctx, not a copy, so ctx must live as long as the buttons can be
// clicked. The time and duration lists get no handler here; their texts are read when SAVE is
// clicked.
void bindBookingScreen(ScreenContext& ctx) {
    BookingScreen& f = ctx.bookingScreen;
    f.cmdFindBk.onClick = [&ctx] { cmdFindBk_Click(ctx); };
    f.cmdFndNxtBk.onClick = [&ctx] { cmdFndNxtBk_Click(ctx); };
    f.cmdSaveBk.onClick = [&ctx] { cmdSaveBk_Click(ctx); };
    f.cmdSelProp.onClick = [&ctx] { cmdSelProp_Click(ctx); };
    f.cmdDelProp.onClick = [&ctx] { cmdDelProp_Click(ctx); };
    f.cmdClearBk.onClick = [&ctx] { cmdClearBk_Click(ctx); };
    f.cmdViewRmBk.onClick = [&ctx] { cmdViewRmBk_Click(ctx); };
    f.cmdDelEv.onClick = [&ctx] { cmdDelEv_Click(ctx); };
    f.cmdShwEvRmBk.onClick = [&ctx] { cmdShwEvRmBk_Click(ctx); };
    f.cmdCalBk.onClick = [&ctx] { cmdCalBk_Click(ctx); };
    f.comListNamesBk.onClick = [&ctx] { comListNamesBk_Click(ctx); };
}
