#pragma once
// The booking screen, reservation making and event deletion.
#include <cstdint>

struct App;

// A walk along an event chain gives up after this many steps: chains are
// at most 996 events long, so a longer walk means a broken file.
constexpr int kChainLimit = 1000;

// The screen: set-up, its lists and the upper-casing of name and initials.
void setBkScr(App& app);
void clrBkScr(App& app);
void loadNames(App& app);
void loadProps(App& app);
void upCaseBk(App& app);

// Handlers of the booking screen (MKBKNG).
void cmdFindBk_Click(App& app);  // the room search
void cmdFndNxtBk_Click(App& app);
// Whether the room FIND found is still in the catalogue with the seats and
// properties the screen asks for (another clerk may have changed it since).
bool foundRoomStillFits(App& app);
void cmdSaveBk_Click(App& app);
void cmdSelProp_Click(App& app);
void cmdDelProp_Click(App& app);
void cmdClearBk_Click(App& app);
void cmdViewRmBk_Click(App& app);
void cmdShwEvRmBk_Click(App& app);
void cmdCalBk_Click(App& app);
void cmdDelEv_Click(App& app);
void comListNamesBk_Click(App& app);

// Reservation making, run by SAVE once the screen's checks have passed.
void saveBooking(App& app);
void makeRes(App& app);
void makeBookingRec(App& app);
void newBookingRec(App& app);
void makeEventRec(App& app);
void freeSchdRec(App& app);
void setEventBookingPntr(App& app);
// Frees the deleted event's slots in schedule record CurSchedRec.
void updSchd(App& app);
// The booking screen's message once a deletion is in the files (none while
// SilentDelete is on).
void showDeletion(App& app);

// Event deletion. delEvent takes its key from the booking screen, or from
// the shared key fields while SilentDelete is on, and is one transaction.
void delEvent(App& app);
// The deletion of the event at a record number, keys set; the purge's, which
// has just read it (no two events of one room and date start at one time,
// so it is the event the keys find).
void delEventAt(App& app, std::int16_t recordNo);
void getEvnt(App& app);
void getBkng(App& app);
void deleteEv(App& app);
void clrEvent(App& app);
void clrBkng(App& app);
// Reads into the booking buffer the booking that owns the event in the
// event buffer; after a broken chain it shows the fatal message, reads
// nothing and returns false.
bool getBkRec(App& app);
