// The EVENT BOOKING screen: its set-up, lists, room search and the checks
// SAVE makes before the reservation is attempted.
#include <string>

#include "App.h"
#include "booking/Booking.h"
#include "booking/UserName.h"
#include "store/Channels.h"
#include "store/Errors.h"
#include "store/Numbers.h"
#include "store/Scan.h"
#include "store/Text.h"
#include "time/Calendar.h"
#include "time/Dates.h"
#include "time/TimeSlots.h"
#include "views/Views.h"

namespace {

constexpr int kMaxRequiredProps = 5;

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

// Every required property equals one of the room's five (20 characters,
// case counts). With none required every room passes.
bool hasRequiredProps(const Mkbkng& f, const RoomDescriptionRecord& room) {
    for (int i = 0; i < f.lstPropsReq.count(); ++i) {
        const std::string wanted = padTo(f.lstPropsReq.item(i), 20);
        bool found = false;
        for (int k = 1; k <= 5 && !found; ++k) found = room.property(k).str() == wanted;
        if (!found) return false;
    }
    return true;
}

// The six lines of the found-room display: size, then the five properties.
void showFoundRoom(Mkbkng& f, const RoomDescriptionRecord& room) {
    f.lstPropsFound.clear();
    f.lstPropsFound.add(padTo(room.RoomSize.str().substr(0, 3) + "(RmSize)", 15));
    for (int k = 1; k <= 5; ++k) f.lstPropsFound.add(room.property(k).str());
}

}  // namespace

void setBkScr(App& app) {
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
    scanRecords(app, kBookingIn, [&](int) {
        names.add(userNameEntry(app.store.booking.LastName.str(), app.store.booking.Initials.str()));
        return true;
    });
    closeAll(app);

    // Free bookings give blank entries; the sorted list puts a person's
    // bookings next to each other, so one pass keeps each name once.
    const std::string blank(kUserNameWidth, ' ');
    for (int i = 0; i < names.count();) {
        if (names.item(i) == blank)
            names.removeAt(i);
        else
            ++i;
    }
    for (int i = 1; i < names.count();) {
        if (names.item(i) == names.item(i - 1))
            names.removeAt(i);
        else
            ++i;
    }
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

void cmdFindBk_Click(App& app) {
    Mkbkng& f = app.mkbkng;
    BookingState& b = app.booking;
    upCaseBk(app);
    b.PropsChanged = false;
    f.txtComment.setText("");
    if (f.lstPropsReq.count() > kMaxRequiredProps) {
        warnBox(app, "Rooms are limited to 5 properties");
        return;
    }
    f.txtComment.setText("");
    f.txtRmNoBk.setText("");

    // The record read past the end is examined too: its size of 0 never
    // seats anyone, and an empty file still gets the seating check.
    const std::int16_t seating = wholeValue(f.txtRmSizeBk.text());
    bool matched = false;
    bool refused = false;
    const ScanStop stop = scanFrom(app, kRoomIn, b.FindNextMode ? b.LastFoundRec + 1 : 1, [&](int) {
        if (seating < 1) {
            refused = true;
            return false;
        }
        const RoomDescriptionRecord& room = app.store.room;
        bool match = hasRequiredProps(f, room);
        const std::int16_t roomSize = wholeValue(room.RoomSize.str());
        if (roomSize >= seating)
            b.FoundRoomSize = roomSize;
        else
            match = false;
        if (!match) return true;
        f.txtRmNoBk.setText(room.RoomNo.str());
        b.EventRoomNo = room.RoomNo.str();
        b.FoundRoomNo = room.RoomNo.str();
        showFoundRoom(f, room);
        matched = true;
        return false;
    });
    if (refused) {
        warnBox(app, "Room size is required");
        f.setFocus(f.txtRmSizeBk);
        return;
    }
    b.LastFoundRec = stop.pastEnd ? 0 : static_cast<std::int16_t>(stop.recordNo);
    closeAll(app);

    if (matched) {
        f.txtComment.setText("A room HAS been found");
        app.shared.BookingInProgress = true;
    } else if (!b.FindNextMode) {
        f.txtComment.setText("A room has NOT been found");
        f.txtRmNoBk.setText("");
        f.lstPropsFound.clear();
    } else {
        // Nothing after the room last found: start over from the first room.
        b.FindNextMode = false;
        cmdFindBk_Click(app);
    }
    app.shared.ErrorProcName = "cmdFindBk_Click";
    closeAll(app);
}

void cmdFndNxtBk_Click(App& app) {
    upCaseBk(app);
    app.booking.FindNextMode = true;
    cmdFindBk_Click(app);
    closeAll(app);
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
    if (numericValue(f.txtRmSizeBk.text()) > b.FoundRoomSize) {
        warnBox(app, "Required seating has increased.  Click on FIND before SAVE");
        return;
    }
    scrTimesBk(app, f.comListTimeBk.text, f.comListEtimeBk.text, f.comListDurBk.text);
    if (app.shared.ErrorFlag != "T") saveBooking(app);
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
