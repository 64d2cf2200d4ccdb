#pragma once
// The safety copy: the five data files copied to .TMP files beside them.
#include <string>

struct Context;

// The status line while confirmRestoreFromSafetyCopy writes the data files.
inline const std::string kRestoringFromCopy = "Restoring the data files from the safety copy.  Please wait...";

// Copies the five data files to their .TMP files (after every reservation).
// A failure's WARNING box ends with `note`: what the action did all the same.
void updateSafetyCopy(Context& ctx, const std::string& note = {});
// Copies the five .TMP files back over the data files. When any of them is
// missing nothing is touched and the missing copy is reported.
void restoreFromSafetyCopy(Context& ctx);
