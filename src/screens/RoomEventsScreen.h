#pragma once
#include "ui/Form.h"

struct RoomDay;
struct ScreenContext;

// One room on one date: its size and properties and the day's time grid.
class RoomEventsScreen : public ui::Form {
public:
    RoomEventsScreen();

    ui::Label roomNoLabel{"Label1", 0, 1, 1, 6, "ROOM #"};
    ui::TextBox txtRmNoViewRm{"txtRmNoViewRm", 0, 8, 1, 12};
    ui::Label dateLabel{"Label2", 0, 28, 1, 4, "DATE"};
    ui::TextBox txtDateViewRm{"txtDateViewRm", 0, 33, 1, 11};
    ui::Label propertiesLabel{"Label3", 0, 48, 1, 10, "PROPERTIES"};
    ui::ComboBox comListPropViewRm{"comListPropViewRm", 0, 58, 18};
    ui::Label fromLabel{"Label4", 3, 4, 1, 4, "FROM"};
    ui::Label toLabel{"Label5", 3, 11, 1, 2, "TO"};
    ui::TextBox txtEventsViewRm{"txtEventsViewRm", 4, 2, 14, 75, ui::kFieldColors, true};
    ui::Button cmdCalVwRm{"cmdCalVwRm", 19, 19, 1, 12, "Calendar"};
    ui::Button cmdPrtVwRmVw{"cmdPrtVwRmVw", 19, 45, 1, 12, "PRINT"};
};

// ROOM EVENTS (VIEWROOM): the room and date typed on the booking screen.
void showRoomEvents(ScreenContext& ctx);
// Fills the properties list from the room `day` found; false when the room
// is not in the catalogue, which the clerk is told (on the booking screen
// when the view was asked from there).
bool showRoomProperties(ScreenContext& ctx, const RoomDay& day);
void printRoomEvents(ScreenContext& ctx);
void cmdCalVwRm_Click(ScreenContext& ctx);
namespace viewroom {
void mnuExit_Click(ScreenContext& ctx);
}  // namespace viewroom

// Connects the screen's events to their handlers.
void bindRoomEventsScreen(ScreenContext& ctx);
