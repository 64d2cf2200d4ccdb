#include "screens/StatsScreen.h"

#include <array>
#include <cstdint>

#include "screens/ScreenContext.h"
#include "store/Channels.h"
#include "store/Locked.h"
#include "store/Numbers.h"
#include "store/Stats.h"

namespace {

// The screen's rows, top to bottom: a file and its two figures.
struct FileRow {
    const DataFile& file;
    ui::TextBox StatsScreen::*records;
    ui::TextBox StatsScreen::*bytes;
};

std::array<FileRow, 5> rows() {
    return {{
        {dataFileOfChannel(kPropertyIn), &StatsScreen::propertyLines, &StatsScreen::propertyBytes},
        {dataFileOfChannel(kRoomIn), &StatsScreen::roomRecords, &StatsScreen::roomBytes},
        {dataFileOfChannel(kBookingIn), &StatsScreen::bookingRecords, &StatsScreen::bookingBytes},
        {dataFileOfChannel(kEventIn), &StatsScreen::eventRecords, &StatsScreen::eventBytes},
        {dataFileOfChannel(kScheduleIn), &StatsScreen::scheduleRecords, &StatsScreen::scheduleBytes},
    }};
}

}  // namespace

StatsScreen::StatsScreen() : ui::Form("Stats", "") {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label1, &Label2, &Label3, &Label4, &Label5, &Label6,
                                                              &Label7, &Label8, &Label9}) {
        add(*c);
    }
    const auto figures = {&propertyLines,   &roomRecords,   &bookingRecords, &eventRecords,
                          &scheduleRecords, &propertyBytes, &roomBytes,      &bookingBytes,
                          &eventBytes,      &scheduleBytes, &totalBytes};
    for (ui::TextBox* box : figures) {
        if (box == &totalBytes) add(Label10);
        add(*box);
        // Figures computed from the files: shown, never typed over.
        box->setText(box->name);
        box->readOnly = true;
    }
    menu = {ui::MenuTitle{"EXIT", "mnuExit", {}, {}}};
}

void showStats(ScreenContext& ctx) {
    underLock(ctx, DataLock::Mode::Shared, [&] {
        ctx.shared.ErrorProcName = "showStats.bas";
        StatsScreen& screen = ctx.statsScreen;
        ctx.desktop.show(screen);
        // A failure abandons the action with the boxes not yet reached as they were.
        std::int32_t total = 0;
        for (const FileRow& row : rows()) {
            const FileFigures figures = countFile(ctx, row.file);
            (screen.*row.records).setText(signedText(figures.records));
            (screen.*row.bytes).setText(signedText(figures.bytes));
            total += figures.bytes;
        }
        screen.totalBytes.setText(signedText(total));
        closeAll(ctx);
    });
}
