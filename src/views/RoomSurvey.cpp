// ROOM SURVEY: the time grid of every room booked on one date, in order of
// room number, a page of a little over 25,000 characters at a time.
#include <algorithm>
#include <utility>
#include <vector>

#include "store/Channels.h"
#include "store/Context.h"
#include "store/Locked.h"
#include "store/Numbers.h"
#include "store/Print.h"
#include "store/Scan.h"
#include "store/Text.h"
#include "views/Views.h"
#include "views/ViewsState.h"

namespace {

constexpr std::size_t kPageLimit = 25000;
const std::string kEndOfReport = "               ***************  END OF REPORT  *************";
const std::string kClickForMore = "               **************  Click for more  *************";

// The schedule record of entry i (from 1); 0 past the last entry.
std::int16_t entryRecord(const ViewsState& survey, int i) {
    const auto& table = survey.surveyTable;
    if (i < 1 || i > static_cast<int>(table.size())) return 0;
    return wholeValue(table[static_cast<std::size_t>(i - 1)].recordNo);
}

// The steps of nextSurveyPage.
void findSurveyRooms(Context& ctx, ViewsState& v) {
    struct Found {
        SurveyEntry entry;
        double number;  // the sort key, read once
    };
    std::vector<Found> found;
    scanRecords<RoomScheduleRecord>(ctx, [&](int r, const RoomScheduleRecord& sched) {
        if (sched.SchedDate == v.surveyDate && !sched.SlotFlags.isBlank())
            found.push_back({{signedText(r), sched.RoomNo.str()}, numericValue(sched.RoomNo.str())});
        return true;
    });
    closeAll(ctx);
    // Stable, so rooms of equal value keep their file order as the
    // neighbour-swapping passes would.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.number < b.number; });
    for (Found& f : found) v.surveyTable.push_back(std::move(f.entry));
}

std::optional<std::string> surveyPage(Context& ctx, ViewsState& v) {
    std::string& text = v.surveyText;
    text.clear();
    v.surveyFound = false;
    std::optional<std::string> grid;
    bool pageFull = false;
    int i = v.surveyIndex;
    do {
        // The room about to go on is the last of a full page, unless it is
        // the last room of all (then the page ends with END OF REPORT).
        if (text.size() > kPageLimit && entryRecord(v, i + 2) != 0) pageFull = true;
        ++i;
        const std::int16_t r = entryRecord(v, i);
        if (r != 0) {
            v.surveyFound = true;
            ctx.store.ioOperationCode = kIoSchedule;
            openFile(ctx, kScheduleIn);
            ctx.store.recordNo = r;
            const RoomScheduleRecord schedule = readSchedule(ctx, ctx.store.recordNo);
            text += kCrLf + "            Room Number:  " +
                    inReport(padTo(v.surveyTable[static_cast<std::size_t>(i - 1)].roomNo, 10)) + "    for " +
                    v.surveyDateText + kCrLf;
            grid = roomGrid(ctx, schedule);
            text += *grid + kCrLf;
        } else {
            v.surveyEnd = true;
        }
    } while (!v.surveyEnd && !pageFull);

    if (v.surveyEnd && v.surveyFound) {
        text += kEndOfReport;
        v.surveyIndex = 0;
        v.surveyEnd = false;
    } else if (pageFull) {
        v.surveyIndex = static_cast<std::int16_t>(i);
        text += kClickForMore;
    }
    return grid;
}

}  // namespace

std::optional<std::string> nextSurveyPage(Context& ctx, ViewsState& v) {
    std::optional<std::string> lastGrid;
    const ViewsState before = v;
    underLock(ctx, DataLock::Mode::Shared, [&] {
        // A retry reads the page again from where the survey stood, not from
        // where the failed read had got to.
        v = before;
        lastGrid.reset();
        v.surveyText.clear();
        if (v.surveyRestart) {
            v.surveyRestart = false;
            v.surveyFound = false;
            v.surveyTable.clear();
            findSurveyRooms(ctx, v);
            v.surveyIndex = 0;
            v.surveyEnd = false;
        }
        lastGrid = surveyPage(ctx, v);
        if (v.surveyFound) return;
        if (v.surveyPage == 1) {
            v.surveyText =
                kCrLf + kCrLf + kCrLf + kCrLf + kCrLf + std::string(18, ' ') + "There are no bookings for this date";
        } else {
            v.surveyIndex = 0;
        }
    });
    return lastGrid;
}

std::string surveyReport(const ViewsState& v, const std::string& spelledToday) {
    std::string heading;
    if (v.surveyPage == 1) {
        heading = std::string(22, ' ') + "R O O M   S C A N   R E P O R T" + kCrLf + kCrLf + std::string(30, ' ') +
                  spelledToday + kCrLf + kCrLf + kCrLf + kCrLf;
    }
    return heading + v.surveyText + kCrLf;
}
