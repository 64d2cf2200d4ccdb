#include <array>
#include <cstdint>
#include <string>

#include "App.h"
#include "store/Backup.h"
#include "store/Channels.h"
#include "store/Numbers.h"

namespace {

// Bytes of one property line: quote, 20 characters, quote, CR LF.
constexpr std::int32_t kPropertyLineBytes = 24;

struct CountedFile {
    int channel;
    std::int16_t ioCode;
    std::int32_t unit;
    void (*read)(App&, std::int16_t);
    ui::TextBox Stats::*count;
    ui::TextBox Stats::*size;
};

constexpr std::array<CountedFile, 4> kRecordFiles{{
    {kRoomIn, kIoRoom, kRoomRecordLength, readRoom, &Stats::Text2, &Stats::Text7},
    {kBookingIn, kIoBooking, kBookingRecordLength, readBooking, &Stats::Text3, &Stats::Text8},
    {kEventIn, kIoEvent, kEventRecordLength, readEvent, &Stats::Text4, &Stats::Text9},
    {kScheduleIn, kIoSchedule, kScheduleRecordLength, readSchedule, &Stats::Text5,
     &Stats::Text10},
}};

}  // namespace

void showStats(App& app) {
    app.shared.ErrorProcName = "showStats.bas";
    Stats& screen = app.stats;
    app.desktop.show(screen);
    // Sizes and their total pass 32,767 with a hundred schedule records.
    std::int32_t total = 0;

    // A missing PROPARAY.DAT does not open (skipped) and the first
    // end-of-file test fails, leaving every box as it was.
    app.store.IoOperationCode = kIoProperty;
    openFile(app, kPropertyIn);
    std::int32_t lines = 0;
    std::string name;
    while (!endOfFile(app, kPropertyIn)) {
        readProperty(app, name);
        ++lines;
    }
    screen.Text1.setText(signedText(lines));
    screen.Text6.setText(signedText(kPropertyLineBytes * lines));
    total += kPropertyLineBytes * lines;

    // Free records count too: the count times the unit is the file's length.
    for (const CountedFile& file : kRecordFiles) {
        app.store.IoOperationCode = file.ioCode;
        openFile(app, file.channel);
        app.store.RecordNo = 1;
        file.read(app, app.store.RecordNo);
        // A full file ends at the last record number 16 bits reach.
        while (!endOfFile(app, file.channel) && app.store.RecordNo < kMaxRecordNo) {
            ++app.store.RecordNo;
            file.read(app, app.store.RecordNo);
        }
        const std::int32_t count = app.store.RecordNo - (endOfFile(app, file.channel) ? 1 : 0);
        (screen.*file.count).setText(signedText(count));
        (screen.*file.size).setText(signedText(file.unit * count));
        total += file.unit * count;
    }

    screen.Text11.setText(signedText(total));
    closeAll(app);
}
