#include "booking/NameList.h"

#include <algorithm>

#include "booking/UserName.h"
#include "store/Channels.h"
#include "store/Context.h"
#include "store/Locked.h"
#include "store/Scan.h"

std::vector<std::string> bookedNames(Context& ctx) {
    std::vector<std::string> entries;
    underLock(ctx, DataLock::Mode::Shared, [&] {
        entries.clear();
        scanRecords(ctx, kBookingIn, [&](int) {
            entries.push_back(userNameEntry(ctx.store.booking.LastName.str(), ctx.store.booking.Initials.str()));
            return true;
        });
    });
    // Free bookings give blank entries, which are never listed; sorted, a
    // person's bookings lie next to each other and each name is kept once.
    // The list gets the result in one go: an insertion and a removal per
    // booking would cost the square of the file's size.
    std::erase(entries, std::string(kUserNameWidth, ' '));
    std::sort(entries.begin(), entries.end());
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    return entries;
}

BookingLists bookingLists(Context& ctx) {
    BookingLists lists;
    underLock(ctx, DataLock::Mode::Shared, [&] {
        lists.names = bookedNames(ctx);
        lists.properties = readPropertyNames(ctx);
    });
    return lists;
}
