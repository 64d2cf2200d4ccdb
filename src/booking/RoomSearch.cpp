// The room search of the booking screen: FIND and FIND NEXT.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "App.h"
#include "booking/Booking.h"
#include "store/Channels.h"
#include "store/DataLock.h"
#include "store/Errors.h"
#include "store/FixedText.h"
#include "store/Numbers.h"
#include "store/Scan.h"

namespace {

constexpr int kMaxRequiredProps = 5;

// Why a required seating cannot be searched for, or nullptr. Above 16 bits
// every larger room would pass as 32767 seats, and SAVE would then refuse
// the room found for ever.
const char* seatingRefusal(double wanted) {
    if (wanted < 1) return "Room size is required";
    if (wanted > std::numeric_limits<std::int16_t>::max()) return "Required seating is limited to 32767";
    return nullptr;
}

// The required properties as the room fields hold them: 20 characters,
// blank-padded or cut.
std::vector<FixedText<20>> requiredProps(const Mkbkng& f) {
    std::vector<FixedText<20>> wanted;
    for (int i = 0; i < f.lstPropsReq.count(); ++i) wanted.emplace_back(f.lstPropsReq.item(i));
    return wanted;
}

// Every required property equals one of the room's five (case counts).
// With none required every room passes.
bool hasRequiredProps(const std::vector<FixedText<20>>& wanted, const RoomDescriptionRecord& room) {
    for (const FixedText<20>& property : wanted) {
        bool found = false;
        for (int k = 1; k <= 5 && !found; ++k) found = room.property(k) == property;
        if (!found) return false;
    }
    return true;
}

// The room's seats as the search compares them.
std::int16_t seatsOf(const RoomDescriptionRecord& room) {
    return wholeValue(std::string_view(room.RoomSize.data(), room.RoomSize.size()));
}

// The six lines of the found-room display: size, then the five properties.
void showFoundRoom(Mkbkng& f, const RoomDescriptionRecord& room) {
    f.lstPropsFound.clear();
    f.lstPropsFound.add(padTo(room.RoomSize.str().substr(0, 3) + "(RmSize)", 15));
    for (int k = 1; k <= 5; ++k) f.lstPropsFound.add(room.property(k).str());
}

}  // namespace

void cmdFindBk_Click(App& app) {
    DataLock lock(app, DataLock::Mode::Shared);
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
    const double wanted = wholeNumber(f.txtRmSizeBk.text());
    const char* refusal = seatingRefusal(wanted);
    const auto seating = static_cast<std::int16_t>(refusal == nullptr ? wanted : 0);
    const std::vector<FixedText<20>> props = requiredProps(f);
    bool matched = false;
    bool refused = false;
    const ScanStop stop = scanFrom(app, kRoomIn, b.FindNextMode ? b.LastFoundRec + 1 : 1, [&](int) {
        if (refusal != nullptr) {
            refused = true;
            return false;
        }
        const RoomDescriptionRecord& room = app.store.room;
        bool match = hasRequiredProps(props, room);
        const std::int16_t roomSize = seatsOf(room);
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
        warnBox(app, refusal);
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

bool foundRoomStillFits(App& app) {
    const Mkbkng& f = app.mkbkng;
    const std::string roomNo = padTo(app.booking.FoundRoomNo, 10);
    const std::vector<FixedText<20>> props = requiredProps(f);
    const double wanted = wholeNumber(f.txtRmSizeBk.text());
    bool fits = false;
    scanRecords(app, kRoomIn, [&](int) {
        const RoomDescriptionRecord& room = app.store.room;
        if (room.RoomNo.str() != roomNo) return true;
        fits = seatsOf(room) >= wanted && hasRequiredProps(props, room);
        return false;
    });
    closeAll(app);
    return fits;
}

void cmdFndNxtBk_Click(App& app) {
    upCaseBk(app);
    app.booking.FindNextMode = true;
    cmdFindBk_Click(app);
    closeAll(app);
}
