#pragma once
#include <string>

struct Context;

// The line end of report and printed text.
inline const std::string kCrLf = "\r\n";

// Sends text to the printer through the error handler (a printer off line
// gets the retry question).
void printText(Context& ctx, const std::string& text);
