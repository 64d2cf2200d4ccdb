#pragma once
#include "ui/Form.h"

struct ScreenContext;

// STATS: record counts and sizes of the five data files.
class StatsScreen : public ui::Form {
public:
    StatsScreen();

    ui::Label titleLabel{"Label1", 2, 32, 1, 12, " Statistics", ui::Colors{4, 15}};
    ui::Label fileNameHeading{"Label2", 5, 11, 1, 12, "File Name"};
    ui::Label recordCountHeading{"Label3", 5, 31, 1, 16, "No. of Records"};
    ui::Label fileSizeHeading{"Label4", 5, 56, 1, 12, "File Size"};
    ui::Label propertyFileLabel{"Label5", 8, 7, 1, 14, " PROPARAY.DAT"};
    ui::Label roomFileLabel{"Label6", 10, 7, 1, 14, " ROOMDSCR.DAT"};
    ui::Label bookingFileLabel{"Label7", 12, 7, 1, 14, " BOOKING.DAT"};
    ui::Label eventFileLabel{"Label8", 14, 7, 1, 14, " EVENT.DAT"};
    ui::Label scheduleFileLabel{"Label9", 16, 7, 1, 14, " ROOMSCHD.DAT"};
    // Record counts, in the order of the file labels.
    ui::TextBox propertyLines{"Text1", 8, 32, 1, 12, ui::Colors{3, 0}};
    ui::TextBox roomRecords{"Text2", 10, 32, 1, 12, ui::Colors{3, 0}};
    ui::TextBox bookingRecords{"Text3", 12, 32, 1, 12, ui::Colors{3, 0}};
    ui::TextBox eventRecords{"Text4", 14, 32, 1, 12, ui::Colors{3, 0}};
    ui::TextBox scheduleRecords{"Text5", 16, 32, 1, 12, ui::Colors{3, 0}};
    // File sizes in bytes, same order.
    ui::TextBox propertyBytes{"Text6", 8, 57, 1, 12, ui::Colors{3, 0}};
    ui::TextBox roomBytes{"Text7", 10, 57, 1, 12, ui::Colors{3, 0}};
    ui::TextBox bookingBytes{"Text8", 12, 57, 1, 12, ui::Colors{3, 0}};
    ui::TextBox eventBytes{"Text9", 14, 57, 1, 12, ui::Colors{3, 0}};
    ui::TextBox scheduleBytes{"Text10", 16, 57, 1, 12, ui::Colors{3, 0}};
    ui::Label totalBytesLabel{"Label10", 19, 41, 1, 12, "Total Bytes"};
    ui::TextBox totalBytes{"Text11", 19, 57, 1, 13, ui::Colors{3, 0}};
};

// The main menu's "Stats": the screen in front, filled afresh from the files.
void showStats(ScreenContext& ctx);
