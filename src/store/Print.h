#pragma once
#include <string>

struct App;

// Sends text to the printer through the error handler (a printer off line
// gets the retry question).
void printText(App& app, const std::string& text);
