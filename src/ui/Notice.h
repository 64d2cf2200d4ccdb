#pragma once
// A control that tells of long work (a label saying "Printing.  Please
// wait...") and is shown only while the work runs: shown and drawn at once
// when the notice is made, hidden again when it goes, however the work ends.
#include "ui/Controls.h"
#include "ui/Desktop.h"

namespace ui {

class Notice {
public:
    Notice(Desktop& desktop, Control& control);
    ~Notice();
    Notice(const Notice&) = delete;
    Notice& operator=(const Notice&) = delete;

private:
    Control& control_;
};

}  // namespace ui
