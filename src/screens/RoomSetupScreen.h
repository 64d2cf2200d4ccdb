#pragma once
#include "ui/Form.h"

struct ScreenContext;

// RMNOR001: Room set-up: a room's number, size and properties.
class RoomSetupScreen : public ui::Form {
public:
    RoomSetupScreen();

    ui::ListBox avListBox{"avListBox", 2, 25, 18, 25};
    ui::TextBox txtRoomNo{"txtRoomNo", 2, 5, 3, 13};
    ui::Label availableHeading{"Label1", 1, 28, 1, 20, "Available Properties"};
    ui::ListBox selListBox{"selListBox", 2, 53, 9, 23};
    ui::Label roomPropertiesHeading{"Label2", 1, 57, 1, 16, "Room Properties"};
    ui::Button cmdAddprop{"cmdAddprop", 14, 57, 1, 15, "Add Property "};
    ui::Button cmdRmvProp{"cmdRmvProp", 16, 57, 1, 15, "Remove Prop. "};
    ui::Button cmdSave{"cmdSave", 16, 4, 1, 15, "Save "};
    ui::Label roomNoLabel{"Label3", 1, 6, 1, 13, "   Room #"};
    ui::Button cmdNext{"cmdNext", 14, 4, 1, 15, "Next"};
    ui::Button cmdDelRm{"cmdDelRm", 18, 57, 1, 15, "Delete Room"};
    ui::TextBox txtSize{"txtSize", 8, 7, 3, 9};
    ui::Label roomSizeLabel{"Label4", 7, 7, 1, 10, "Room Size"};
    ui::Label enterLabel{"Label5", 6, 9, 1, 6, "Enter"};
    ui::TextBox txtMsgRm{"txtMsgRm", 12, 6, 1, 12};
    ui::Button cmdPrtRooms{"cmdPrtRooms", 18, 4, 1, 15, "Print Rooms"};
};

// How the screen asks for a room: from the menu (the screen is brought to
// the front) or by its own Next.
enum class RoomEntry { Menu, Next };
void editRoom(ScreenContext& ctx, RoomEntry entry = RoomEntry::Menu);
void saveRoomScreen(ScreenContext& ctx);
// The check leaveForHome makes before a change of screen: asks to save a room
// with unsaved edits.
void askSaveRoomScreen(ScreenContext& ctx);
namespace room_setup {
void cmdNext_Click(ScreenContext& ctx);
}  // namespace room_setup
void cmdAddprop_Click(ScreenContext& ctx);
void cmdRmvProp_Click(ScreenContext& ctx);
void deleteShownRoom(ScreenContext& ctx);

// Connects the screen's events to their handlers; the shell binds EXIT.
void bindRoomSetupScreen(ScreenContext& ctx);
