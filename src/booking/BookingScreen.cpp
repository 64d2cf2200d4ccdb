// The EVENT BOOKING screen: its set-up, its lists and the handlers of its
// buttons, with the checks SAVE makes before the reservation is attempted.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "App.h"
#include "booking/Booking.h"
#include "booking/UserName.h"
#include "store/Channels.h"
#include "store/DataLock.h"
#include "store/Errors.h"
#include "store/Numbers.h"
#include "store/Scan.h"
#include "store/Text.h"
#include "time/Calendar.h"
#include "time/Dates.h"
#include "time/TimeSlots.h"
#include "views/Views.h"

namespace {

void emptyCombo(ui::ComboBox& combo) {
    combo.clear();
    combo.text.clear();
    combo.open = false;
}

// Whether a text is a date of the calendar written YYYYMMDD.
bool isCalendarDate(const std::string& text) {
    if (text.size() != 8) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    const int year = std::stoi(text.substr(0, 4));
    const int month = std::stoi(text.substr(4, 2));
    const int day = std::stoi(text.substr(6, 2));
    return day >= 1 && day <= daysInMonth(month, year);
}

}  // namespace

void setBkScr(App& app) {
    // Read under the shared lock: never half of another clerk's action.
    DataLock lock(app, DataLock::Mode::Shared);
    Mkbkng& f = app.mkbkng;
    app.desktop.show(f);
    app.shared.RoomEventsCalendar = false;
    for (ui::TextBox* box : {&f.txtContactBk, &f.txtInitsBk, &f.txtPhoneNoBk, &f.txtNotesBk, &f.txtRmSizeBk})
        box->setText("");
    f.setFocus(f.txtContactBk);
    clrBkScr(app);
    loadTime(app, f.comListTimeBk);
    loadETme(app, f.comListEtimeBk);
    loadDurn(app, f.comListDurBk);
    loadNames(app);
    loadProps(app);
    f.txtDateBk.setText(todayYmd(app));
    app.shared.ErrorProcName = "setBkScr.bas";
}

void clrBkScr(App& app) {
    Mkbkng& f = app.mkbkng;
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

void loadNames(App& app) {
    ui::ComboBox& names = app.mkbkng.comListNamesBk;
    emptyCombo(names);
    std::vector<std::string> entries;
    scanRecords(app, kBookingIn, [&](int) {
        entries.push_back(userNameEntry(app.store.booking.LastName.str(), app.store.booking.Initials.str()));
        return true;
    });
    closeAll(app);

    // Free bookings give blank entries, which are never listed; sorted, a
    // person's bookings lie next to each other and each name is kept once.
    // The list gets the result in one go: an insertion and a removal per
    // booking would cost the square of the file's size.
    std::erase(entries, std::string(kUserNameWidth, ' '));
    std::sort(entries.begin(), entries.end());
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    names.assign(std::move(entries));
}

void loadProps(App& app) {
    for (const std::string& name : readPropertyNames(app)) app.mkbkng.comListPropBk.add(name);
    closeAll(app);
}

void upCaseBk(App& app) {
    Mkbkng& f = app.mkbkng;
    f.txtContactBk.setText(upperCase(f.txtContactBk.text()));
    f.txtInitsBk.setText(upperCase(f.txtInitsBk.text()));
}

void cmdSaveBk_Click(App& app) {
    Mkbkng& f = app.mkbkng;
    BookingState& b = app.booking;
    app.shared.ErrorProcName = "cmdSaveBk_Click";
    const std::string date = f.txtDateBk.text();
    if (date < todayYmd(app)) {
        warnBox(app, "This date has passed.");
        return;
    }
    // A later text such as 20270230 or 2027ab01 passes the comparison; no
    // record may carry it.
    if (!isCalendarDate(date)) {
        warnBox(app, "The date is not a real calendar date.  Enter it as YYYYMMDD.");
        return;
    }
    f.txtComment.setText("");
    upCaseBk(app);
    if (b.PropsChanged) {
        warnBox(app, "Properties have changed. Click on FIND before SAVE");
        return;
    }
    // The whole number the search compared, so that a room found for
    // 12.5 seats (12) can be booked; unclamped, so that a seating beyond
    // 16 bits still counts as more.
    if (wholeNumber(f.txtRmSizeBk.text()) > b.FoundRoomSize) {
        warnBox(app, "Required seating has increased.  Click on FIND before SAVE");
        return;
    }
    scrTimesBk(app, f.comListTimeBk.text, f.comListEtimeBk.text, f.comListDurBk.text);
    if (!app.shared.ErrorFlag) saveBooking(app);
    closeAll(app);
}

void cmdSelProp_Click(App& app) {
    Mkbkng& f = app.mkbkng;
    app.shared.ErrorProcName = "cmdSelProp_Click";
    if (!f.comListPropBk.text.empty()) f.lstPropsReq.add(f.comListPropBk.text);
    app.booking.PropsChanged = true;
}

void cmdDelProp_Click(App& app) {
    Mkbkng& f = app.mkbkng;
    app.shared.ErrorProcName = "cmdDelProp_Click";
    const int selected = f.lstPropsReq.selectedIndex();
    if (selected >= 0) f.lstPropsReq.removeAt(selected);
    app.booking.PropsChanged = true;
    closeAll(app);
}

void cmdClearBk_Click(App& app) {
    Mkbkng& f = app.mkbkng;
    app.shared.ErrorProcName = "cmdClearBk_Click";
    if (!app.dialogs.message("Click OK to clear the screen", "WARNING", true)) return;
    for (ui::TextBox* box : {&f.txtDateBk, &f.txtContactBk, &f.txtInitsBk, &f.txtPhoneNoBk, &f.txtNotesBk,
                             &f.txtRmNoBk, &f.txtRmSizeBk, &f.txtComment})
        box->setText("");
    f.lstPropsReq.clear();
    f.lstPropsFound.clear();
}

void cmdViewRmBk_Click(App& app) {
    app.shared.ErrorProcName = "cmdViewRmBk_Click";
    upCaseBk(app);
    app.mkbkng.txtComment.setText("");
    app.booking.ViewCaller = "booking";
    ViewRm(app);
    closeAll(app);
}

void cmdShwEvRmBk_Click(App& app) {
    app.shared.ErrorProcName = "cmdShwEvRmBk_Click";
    upCaseBk(app);
    app.mkbkng.txtComment.setText("");
    shwEvnts(app);
    closeAll(app);
}

void cmdCalBk_Click(App& app) {
    Mkbkng& f = app.mkbkng;
    // Also tells the calendar's CANCEL that TODAY was not the last action.
    app.shared.ErrorProcName = "cmdCalBk_Click";
    f.setFocus(f.txtContactBk);
    f.txtComment.setText("");
    showCalendar(app);
}

void cmdDelEv_Click(App& app) {
    app.shared.ErrorProcName = "cmdDelEv_Click";
    app.mkbkng.txtComment.setText("");
    delEvent(app);
    loadNames(app);
    closeAll(app);
}

void comListNamesBk_Click(App& app) {
    Mkbkng& f = app.mkbkng;
    app.shared.ErrorProcName = "comListNamesBk_Click";
    const std::string& entry = f.comListNamesBk.text;
    f.txtContactBk.setText(entry.substr(0, kUserNameLastName));
    f.txtInitsBk.setText(entry.size() > kUserNameInitials ? entry.substr(entry.size() - kUserNameInitials) : entry);
}
