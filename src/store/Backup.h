#pragma once
// The backup of the five data files to the root of drive a or b, and the
// restore from there.
#include <functional>
#include <string>

struct Context;

// Shows the text of the file being copied ("Backing up ...").
using CopyProgress = std::function<void(const std::string& text)>;

// Each is one transaction: true once all five copies are whole; false when
// the drive is refused (reported) or a copy is missing (skipped).
bool backUpToDrive(Context& ctx, const std::string& drive, const CopyProgress& progress);
bool restoreFromDrive(Context& ctx, const std::string& drive, const CopyProgress& progress);
