#include <array>
#include <cstdint>
#include <string>

#include "App.h"
#include "store/Backup.h"
#include "store/Channels.h"
#include "store/DataFiles.h"
#include "store/DataLock.h"
#include "store/Numbers.h"

namespace {

// The record files in the order of the screen's rows, with their boxes.
struct CountedFile {
    const DataFile& file;
    ui::TextBox Stats::*count;
    ui::TextBox Stats::*size;
};

const std::array<CountedFile, 4> kRecordFiles{{
    {kDataFiles[3], &Stats::Text2, &Stats::Text7},
    {kDataFiles[0], &Stats::Text3, &Stats::Text8},
    {kDataFiles[1], &Stats::Text4, &Stats::Text9},
    {kDataFiles[2], &Stats::Text5, &Stats::Text10},
}};
const DataFile& kPropertyFile = kDataFiles[4];

// How many records a file holds: records 1 to the count are wholly in it,
// the next read goes past its end, and a full file ends at the last record
// number 16 bits reach. Files have no gaps, so halving the range finds the
// count in 15 reads instead of one read per record. A failure that the
// user skips ends the search with what is known by then.
std::int32_t recordCount(App& app, const DataFile& file) {
    const RecordFileProcs procs = recordFileProcs(file.readChannel);
    app.store.IoOperationCode = file.ioCode;
    openFile(app, file.readChannel);
    std::int32_t inFile = 0;
    std::int32_t pastEnd = kMaxRecordNo + 1;
    while (pastEnd - inFile > 1) {
        const std::int32_t probe = inFile + (pastEnd - inFile) / 2;
        app.store.ResumeNextFlag = false;
        app.store.IoOperationCode = file.ioCode;
        app.store.RecordNo = static_cast<std::int16_t>(probe);
        procs.read(app, app.store.RecordNo);
        if (app.store.ResumeNextFlag) break;
        if (endOfFile(app, file.readChannel))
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
    app.store.IoOperationCode = kPropertyFile.ioCode;
    openFile(app, kPropertyFile.readChannel);
    std::int32_t lines = 0;
    std::string name;
    while (!endOfFile(app, kPropertyFile.readChannel)) {
        readProperty(app, name);
        ++lines;
    }
    screen.Text1.setText(signedText(lines));
    screen.Text6.setText(signedText(kPropertyFile.countedBytes * lines));
    total += kPropertyFile.countedBytes * lines;

    // Free records count too: the count times the unit is the file's length.
    for (const CountedFile& file : kRecordFiles) {
        const std::int32_t count = recordCount(app, file.file);
        (screen.*file.count).setText(signedText(count));
        (screen.*file.size).setText(signedText(file.file.countedBytes * count));
        total += file.file.countedBytes * count;
    }

    screen.Text11.setText(signedText(total));
    closeAll(app);
}
