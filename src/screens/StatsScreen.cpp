/*
 * Shows the record count and size in bytes of five data files, with their total. showStats counts
 * the files first and then walks kRows, a table of member pointers that ties each file's figures
 * to the two boxes showing them, so one loop fills every row. Until then each box shows its own
 * name, put there by the constructor.
 */
#include "screens/StatsScreen.h"

#include <array>

#include "screens/ScreenContext.h"
#include "store/Numbers.h"
#include "store/Stats.h"

namespace {

// The screen's rows, top to bottom: a file's figures and their two boxes.
struct FileRow {
    FileFigures DataFileFigures::*figures;
    ui::TextBox StatsScreen::*records;
    ui::TextBox StatsScreen::*bytes;
};

// The rows share one type, so the compiler will not notice figures paired with another file's
// boxes. Fewer rows than the array's count would leave null member pointers for showStats to
// follow.
constexpr std::array<FileRow, 5> kRows = {{
    {&DataFileFigures::properties, &StatsScreen::propertyLines, &StatsScreen::propertyBytes},
    {&DataFileFigures::rooms, &StatsScreen::roomRecords, &StatsScreen::roomBytes},
    {&DataFileFigures::bookings, &StatsScreen::bookingRecords, &StatsScreen::bookingBytes},
    {&DataFileFigures::events, &StatsScreen::eventRecords, &StatsScreen::eventBytes},
    {&DataFileFigures::schedules, &StatsScreen::scheduleRecords, &StatsScreen::scheduleBytes},
}};

}  // namespace

StatsScreen::StatsScreen() : ui::Form("Stats", "") {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&titleLabel, &fileNameHeading, &recordCountHeading,
                                                              &fileSizeHeading, &propertyFileLabel, &roomFileLabel,
                                                              &bookingFileLabel, &eventFileLabel, &scheduleFileLabel}) {
        add(*c);
    }
    const auto figures = {&propertyLines,   &roomRecords,   &bookingRecords, &eventRecords,
                          &scheduleRecords, &propertyBytes, &roomBytes,      &bookingBytes,
                          &eventBytes,      &scheduleBytes, &totalBytes};
    for (ui::TextBox* box : figures) {
        // Adds the label just before its box, so the two stay neighbours in the form's order of
        // controls.
        if (box == &totalBytes) add(totalBytesLabel);
        add(*box);
        // Figures computed from the files: shown, never typed over.
        box->setText(box->name);
        box->readOnly = true;
    }
    menu = {ui::MenuTitle{"EXIT", "mnuExit", {}, {}}};
}

void showStats(ScreenContext& ctx) {
    // A failure abandons the action with the boxes as they were.
    const DataFileFigures counted = countDataFiles(ctx);
    StatsScreen& screen = ctx.statsScreen;
    ctx.desktop.show(screen);
    for (const FileRow& row : kRows) {
        // Reads as counted.*(row.figures): for the first row that is counted.properties, whose
        // numbers go to propertyLines and propertyBytes.
        const FileFigures& figures = counted.*row.figures;
        (screen.*row.records).setText(signedText(figures.records));
        (screen.*row.bytes).setText(signedText(figures.bytes));
    }
    screen.totalBytes.setText(signedText(counted.totalBytes));
}
