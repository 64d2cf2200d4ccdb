/*
 * Holds the help text that the event loop shows in a message box on F1, laid out by hand in two
 * columns. Lines must stay within ModalDialogs::kTextWidth, or they wrap and break the second
 * column.
 */
#include "ui/KeysBox.h"

namespace ui {

const std::string& keysBoxText() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::string text =
        "F10             the menu bar: Left and Right change the title, Up and Down\r\n"
        "                the item, Enter picks, Esc closes\r\n"
        "Tab, Shift-Tab  the next or the previous field or button\r\n"
        "Enter           presses the button with the focus, else the screen's\r\n"
        "                default button; picks the entry of a drop-down list\r\n"
        "Esc             closes a box, the menu or a drop-down list; on a screen\r\n"
        "                with a CANCEL button, presses it\r\n"
        "Space           presses the button with the focus; opens a drop-down list\r\n"
        "Arrows          move in a field, a list, the calendar or a report\r\n"
        "PgUp, PgDn      move in a list by a page\r\n"
        "Home, End       go to the start or the end of a field or a list\r\n"
        "Mouse           click titles, items, buttons, list entries and days;\r\n"
        "                the wheel scrolls lists and reports\r\n"
        "F1              shows these keys";
    return text;
}

}  // namespace ui
