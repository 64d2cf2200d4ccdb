#pragma once
#include <string>

#include "booking/BookingEntry.h"
#include "booking/BookingOutcome.h"
#include "ui/Form.h"

struct ScreenContext;

// EVENT BOOKING: who books, when, how many seats and which properties; the
// room search, saving a reservation and deleting an event.
class BookingScreen : public ui::Form {
public:
    BookingScreen();

    // The fields as the booking logic takes them.
    BookingEntry entry() const;
    // What an action of the booking logic told: the cursor, the name list,
    // the message line, then its warnings.
    void show(ScreenContext& ctx, const BookingOutcome& outcome);

    ui::Label lblDateBk{"lblDateBk", 0, 2, 1, 13, "Date YYYYMMDD"};
    ui::TextBox txtDateBk{"txtDateBk", 0, 19, 1, 11};
    ui::Label lblContactBk{"lblContactBk", 1, 2, 1, 9, "Last Name"};
    ui::TextBox txtContactBk{"txtContactBk", 1, 19, 1, 16};
    ui::Label lblInitsBk{"lblInitsBk", 2, 2, 1, 8, "Initials"};
    ui::TextBox txtInitsBk{"txtInitsBk", 2, 19, 1, 7};
    ui::Label lblPhoneNoBk{"lblPhoneNoBk", 3, 2, 1, 6, "Phone#"};
    ui::TextBox txtPhoneNoBk{"txtPhoneNoBk", 3, 19, 1, 11};
    ui::Label lblNotesBk{"lblNotesBk", 4, 2, 1, 5, "Notes"};
    ui::TextBox txtNotesBk{"txtNotesBk", 4, 19, 1, 24};
    ui::Label lblRmSizeBk{"lblRmSizeBk", 5, 2, 1, 16, "Required Seating"};
    ui::TextBox txtRmSizeBk{"txtRmSizeBk", 5, 19, 1, 6};
    ui::Label lblRmNoBk{"lblRmNoBk", 6, 2, 1, 6, "Room #"};
    ui::TextBox txtRmNoBk{"txtRmNoBk", 6, 19, 1, 12};

    ui::Label lblListPropBk{"lblListPropBk", 1, 49, 1, 16, " Room Properties"};
    ui::ComboBox comListPropBk{"comListPropBk", 2, 49, 25, true};
    ui::Label lblListTimeBk{"lblListTimeBk", 4, 50, 1, 10, "Start Time"};
    ui::ComboBox comListTimeBk{"comListTimeBk", 4, 64, 10};
    ui::Label lblListDurBk{"lblListDurBk", 5, 50, 1, 8, "Duration"};
    ui::ComboBox comListDurBk{"comListDurBk", 5, 62, 10};
    ui::Label lblListEtimeBk{"lblListEtimeBk", 6, 50, 1, 8, "End Time"};
    ui::ComboBox comListEtimeBk{"comListEtimeBk", 6, 64, 10};
    ui::Button cmdCalBk{"cmdCalBk", 8, 62, 1, 12, "Calendar"};

    ui::Label lblPropsReq1{"lblPropsReq1", 10, 22, 1, 8, "Required"};
    ui::Label lblPropsReq2{"lblPropsReq2", 11, 21, 1, 10, "Properties"};
    ui::ListBox lstPropsReq{"lstPropsReq", 12, 19, 8, 15};
    ui::Label lblPropsFound1{"lblPropsFound1", 10, 42, 1, 7, "Current"};
    ui::Label lblPropsFound2{"lblPropsFound2", 11, 41, 1, 10, "Room Props"};
    ui::ListBox lstPropsFound{"lstPropsFound", 12, 39, 8, 15};
    ui::Button cmdSelProp{"cmdSelProp", 12, 57, 1, 18, "SELECT PROPERTY"};
    ui::Button cmdDelProp{"cmdDelProp", 14, 57, 1, 18, "REMOVE PROPERTY"};

    ui::Button cmdFindBk{"cmdFindBk", 11, 2, 1, 13, "FIND ROOM"};
    ui::Button cmdFndNxtBk{"cmdFndNxtBk", 13, 2, 1, 13, "FIND NEXT "};
    ui::Button cmdSaveBk{"cmdSaveBk", 15, 2, 1, 13, "SAVE"};
    ui::Button cmdViewRmBk{"cmdViewRmBk", 17, 2, 1, 13, "VIEW ROOM"};
    ui::Button cmdShwEvRmBk{"cmdShwEvRmBk", 19, 2, 1, 13, "SHOW EVENTS"};
    ui::Button cmdClearBk{"cmdClearBk", 16, 57, 1, 18, "CLEAR SCREEN"};
    ui::Button cmdDelEv{"cmdDelEv", 18, 57, 1, 18, "DELETE EVENT"};

    // The screen's message line.
    ui::TextBox txtComment{"txtComment", 9, 2, 1, 50};

    ui::Label lblListNamesBk{"lblListNamesBk", 7, 2, 1, 10, "User Names"};
    ui::ComboBox comListNamesBk{"comListNamesBk", 7, 19, 24, true};
};

// The screen: set-up, its lists and the upper-casing of name and initials.
void setUpBookingScreen(ScreenContext& ctx);
// The menu's makeBooking and the opening screen's ENTER: the screen set up
// afresh and noted as opened this run.
void openBookingScreen(ScreenContext& ctx);
void clearBookingScreen(ScreenContext& ctx);
void upperCaseNameAndInitials(ScreenContext& ctx);

// Handlers of the booking screen (MKBKNG).
void cmdFindBk_Click(ScreenContext& ctx);  // the room search
void cmdFndNxtBk_Click(ScreenContext& ctx);
void cmdSaveBk_Click(ScreenContext& ctx);
void cmdSelProp_Click(ScreenContext& ctx);
void cmdDelProp_Click(ScreenContext& ctx);
void cmdClearBk_Click(ScreenContext& ctx);
void cmdViewRmBk_Click(ScreenContext& ctx);
void cmdShwEvRmBk_Click(ScreenContext& ctx);
void cmdCalBk_Click(ScreenContext& ctx);
void cmdDelEv_Click(ScreenContext& ctx);
void comListNamesBk_Click(ScreenContext& ctx);

// Connects the screen's events to their handlers; the shell binds EXIT.
void bindBookingScreen(ScreenContext& ctx);
