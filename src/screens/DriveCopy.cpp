#include "screens/DriveCopy.h"

void copyWithProgress(Context& ctx, DriveCopy copy, const ui::TextBox& drive, ui::TextBox& message,
                      const std::string& completed) {
    // A progress line left from an earlier copy must not stand for this one.
    message.setText("");
    const auto progress = [&message](const std::string& text) { message.setText(text); };
    if (copy(ctx, drive.text(), progress)) message.setText(completed);
}
