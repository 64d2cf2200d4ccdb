#pragma once
// Numbers read from and written as text.
#include <cstdint>
#include <string>
#include <string_view>

// The value of the number at the start of a text: leading blanks skipped,
// an optional sign, digits, one decimal point and an exponent; 0 when the
// text does not start with a number.
double numericValue(std::string_view text);
// numericValue rounded to the nearest whole number, halves to even.
double wholeNumber(std::string_view text);
// wholeNumber clamped to 16 bits.
std::int16_t wholeValue(std::string_view text);
// A number with a blank in the sign place: " 12", "-3".
std::string signedText(long value);
