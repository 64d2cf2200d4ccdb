#pragma once
// The one action of the backup and the restore screens: the copy to or
// from the drive typed, each file's text on the message line as it goes,
// and the completed text once all five copies are whole.
#include <string>

#include "store/Backup.h"
#include "ui/Controls.h"

using DriveCopy = bool (*)(Context& ctx, const std::string& drive, const CopyProgress& progress);

void copyWithProgress(Context& ctx, DriveCopy copy, const ui::TextBox& drive, ui::TextBox& message,
                      const std::string& completed);
