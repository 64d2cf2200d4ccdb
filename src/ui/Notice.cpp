/*
 * Ties a control's visibility to its own lifetime; hiding redraws nothing itself.
 */
#include "ui/Notice.h"

namespace ui {

Notice::Notice(Desktop& desktop, Control& control) : control_(control) {
    control_.visible = true;
    desktop.refresh();
}

Notice::~Notice() { control_.visible = false; }

}  // namespace ui
