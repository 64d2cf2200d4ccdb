#include "booking/NameList.h"

#include "booking/UserName.h"
#include "store/Channels.h"
#include "store/Context.h"
#include "store/Locked.h"
#include "store/RecordIndex.h"

std::vector<std::string> bookedNames(Context& ctx) {
    std::vector<std::string> entries;
    underLock(ctx, DataLock::Mode::Shared, [&] {
        entries.clear();
        // The names of the bookings in order, each once (the key is the last
        // name and the initials, which sort as the entries do).
        for (const auto& [key, count] : recordIndex<BookingRecord>(ctx).counts)
            entries.push_back(userNameEntry(std::string(key.data(), kUserNameLastName),
                                            std::string(key.data() + kUserNameLastName, kUserNameInitials)));
    });
    // Free bookings give blank entries, which are never listed. The list
    // gets the result in one go: an insertion and a removal per booking
    // would cost the square of the file's size.
    std::erase(entries, std::string(kUserNameWidth, ' '));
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
