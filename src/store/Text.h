#pragma once
// Small text helpers for screen texts and record fields.
#include <string>
#include <string_view>

// ASCII letters to upper case; other bytes as they are.
std::string upperCase(std::string text);
// Empty, or blanks only.
bool isBlank(std::string_view text);
