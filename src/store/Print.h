#pragma once
#include <string>

struct Context;

// The line end of report and printed text.
inline const std::string kCrLf = "\r\n";

// What the foot of the screen says while the printer takes a job.
inline const std::string kPrintingNotice = "Printing.  Please wait...";

// Sends text to the printer through the error handler (a printer off line
// gets the retry question), with kPrintingNotice on the status line.
void printText(Context& ctx, const std::string& text);
