#include <array>
#include <cstdint>
#include <string>

#include "App.h"
#include "store/Backup.h"
#include "store/Channels.h"
#include "store/DataLock.h"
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

// How many records a file holds: records 1 to the count are wholly in it,
// the next read goes past its end, and a full file ends at the last record
// number 16 bits reach. Files have no gaps, so halving the range finds the
// count in 15 reads instead of one read per record. A failure that the
// user skips ends the search with what is known by then.
std::int32_t recordCount(App& app, const CountedFile& file) {
    app.store.IoOperationCode = file.ioCode;
    openFile(app, file.channel);
    std::int32_t inFile = 0;
    std::int32_t pastEnd = kMaxRecordNo + 1;
    while (pastEnd - inFile > 1) {
        const std::int32_t probe = inFile + (pastEnd - inFile) / 2;
        app.store.ResumeNextFlag = false;
        app.store.IoOperationCode = file.ioCode;
        app.store.RecordNo = static_cast<std::int16_t>(probe);
        file.read(app, app.store.RecordNo);
        if (app.store.ResumeNextFlag) break;
        if (endOfFile(app, file.channel))
            pastEnd = probe;
        else
            inFile = probe;
    }
    return inFile;
}

}  // namespace

void showStats(App& app) {
    DataLock lock(app, DataLock::Mode::Shared);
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
        const std::int32_t count = recordCount(app, file);
        (screen.*file.count).setText(signedText(count));
        (screen.*file.size).setText(signedText(file.unit * count));
        total += file.unit * count;
    }

    screen.Text11.setText(signedText(total));
    closeAll(app);
}
