// ROOM SURVEY: the time grid of every room booked on one date, in order of
// room number, a page of a little over 25,000 characters at a time.
#include <algorithm>
#include <utility>
#include <vector>

#include "App.h"
#include "booking/Booking.h"
#include "store/Channels.h"
#include "store/DataLock.h"
#include "store/Numbers.h"
#include "store/Print.h"
#include "store/Scan.h"
#include "time/Calendar.h"
#include "time/Dates.h"
#include "views/Views.h"

namespace {

constexpr std::size_t kPageLimit = 25000;
const std::string kEndOfReport = "               ***************  END OF REPORT  *************";
const std::string kClickForMore = "               **************  Click for more  *************";

// The schedule record of entry i (from 1); 0 past the last entry.
std::int16_t entryRecord(const App& app, int i) {
    const auto& table = app.views.SurveyTable;
    if (i < 1 || i > static_cast<int>(table.size())) return 0;
    return wholeValue(table[static_cast<std::size_t>(i - 1)].recordNo);
}

}  // namespace

void roomSurvey(App& app) {
    DataLock lock(app, DataLock::Mode::Shared);
    ViewsState& v = app.views;
    Roomscan& f = app.roomscan;
    v.SurveyText.clear();
    if (v.SurveyRestart) {
        v.SurveyRestart = false;
        v.SurveyFound = false;
        v.SurveyTable.clear();
        findSurveyRooms(app);
        v.SurveyIndex = 0;
        v.SurveyEnd = false;
    }
    surveyPage(app);
    if (v.SurveyFound) {
        f.txtRepScan.setText(v.SurveyText);
        f.setFocus(f.txtRepScan);
    } else if (v.SurveyPage == 1) {
        v.SurveyText = kCrLf + kCrLf + kCrLf + kCrLf + kCrLf + std::string(18, ' ') +
                       "There are no bookings for this date";
        f.txtRepScan.setText(v.SurveyText);
    } else {
        v.SurveyIndex = 0;
    }
}

void findSurveyRooms(App& app) {
    ViewsState& v = app.views;
    struct Found {
        SurveyEntry entry;
        double number;  // the sort key, read once
    };
    std::vector<Found> found;
    scanRecords(app, kScheduleIn, [&](int r) {
        const RoomScheduleRecord& sched = app.store.schedule;
        if (sched.SchedDate == v.SurveyDate && !sched.SlotFlags.isBlank())
            found.push_back({{signedText(r), sched.RoomNo.str()}, numericValue(sched.RoomNo.str())});
        return true;
    });
    closeAll(app);
    // Stable, so rooms of equal value keep their file order as the
    // neighbour-swapping passes would.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.number < b.number; });
    for (Found& f : found) v.SurveyTable.push_back(std::move(f.entry));
}

void surveyPage(App& app) {
    ViewsState& v = app.views;
    std::string& text = v.SurveyText;
    text.clear();
    v.SurveyFound = false;
    bool pageFull = false;
    int i = v.SurveyIndex;
    do {
        // The room about to go on is the last of a full page, unless it is
        // the last room of all (then the page ends with END OF REPORT).
        if (text.size() > kPageLimit && entryRecord(app, i + 2) != 0) pageFull = true;
        ++i;
        const std::int16_t r = entryRecord(app, i);
        if (r != 0) {
            v.SurveyFound = true;
            app.store.IoOperationCode = kIoSchedule;
            openFile(app, kScheduleIn);
            app.store.RecordNo = r;
            readSchedule(app, app.store.RecordNo);
            text += kCrLf + "            Room Number:  " +
                    padTo(v.SurveyTable[static_cast<std::size_t>(i - 1)].roomNo, 10) + "    for " +
                    v.SurveyDateText + kCrLf;
            bldRmGrid(app);
            text += app.shared.ReportText + kCrLf;
        } else {
            v.SurveyEnd = true;
        }
    } while (!v.SurveyEnd && !pageFull);
    closeAll(app);

    if (v.SurveyEnd && v.SurveyFound) {
        text += kEndOfReport;
        v.SurveyIndex = 0;
        v.SurveyEnd = false;
    } else if (pageFull) {
        v.SurveyIndex = static_cast<std::int16_t>(i);
        text += kClickForMore;
    }
}

void prtSurvey(App& app) {
    const ViewsState& v = app.views;
    std::string text;
    if (v.SurveyPage == 1) {
        std::string year, month, day;
        formatDate(app, year, month, day);
        text = std::string(22, ' ') + "R O O M   S C A N   R E P O R T" + kCrLf + kCrLf +
               std::string(30, ' ') + spelledDate(year, month, day) + kCrLf + kCrLf + kCrLf + kCrLf;
    }
    // One job, so the heading and the page come out together.
    printText(app, text + v.SurveyText + kCrLf);
}

void cmdCalScan_Click(App& app) {
    if (!app.views.SurveyFound) app.roomscan.txtRepScan.setText("");
    app.shared.SurveyCalendar = true;
    showCalendar(app);
}

void mnuExitScan_Click(App& app) {
    app.shared.SurveyCalendar = false;
    app.roomscan.txtRepScan.setText("");
    app.desktop.show(app.mkbkng);
    if (!app.shell.BookingScreenOpened) {
        app.shell.BookingScreenReady = true;
        setBkScr(app);
    }
}

namespace roomscan {

void cmdNext_Click(App& app) {
    ++app.views.SurveyPage;
    roomSurvey(app);
}

}  // namespace roomscan

void surveyFromCalendar(App& app, const std::string& date) {
    ViewsState& v = app.views;
    v.SurveyPage = 1;
    v.SurveyRestart = true;
    app.desktop.show(app.roomscan);
    v.SurveyDate = date;
    app.shared.MessageText = " \r\n \r\n\r\n\r\n\r\n" + std::string(31, ' ') + "Please wait";
    app.roomscan.txtRepScan.setText(app.shared.MessageText);
    app.shared.SurveyCalendar = false;
    const std::string padded = padTo(date, 8);
    v.SurveyDateText = spelledDate(padded.substr(0, 4), padded.substr(4, 2), padded.substr(6, 2));
    roomSurvey(app);
}
