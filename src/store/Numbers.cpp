/*
 * Reads numbers leniently from text and writes them with a sign place. Each reading step builds on
 * the one before: numericValue parses, wholeNumber rounds, wholeValue clamps, and text without a
 * number gives 0 rather than an error.
 */
#include "store/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {
bool digit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

double numericValue(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    // The sign is taken off here because from_chars accepts no plus; a minus is applied at the
    // end.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    // The longest prefix that is a number: digits, one point, digits, and
    // an exponent only when at least one digit follows its letter.
    std::size_t start = i;
    std::size_t mantissaDigits = 0;
    while (i < text.size() && digit(text[i])) ++i, ++mantissaDigits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && digit(text[i])) ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return 0.0;
    std::size_t end = i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // j looks ahead while end stays put: "12e+" gives 12, "12e3" gives 12000.
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) negativeExponent = text[j++] == '-';
        if (j < text.size() && digit(text[j])) {
            while (j < text.size() && digit(text[j])) ++j;
            end = j;
        }
    }

    std::string number(text.substr(start, end - start));
    if (number.front() == '.') number.insert(number.begin(), '0');
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)ptr;
    // from_chars leaves value untouched when out of range, so the exponent's sign decides: "1e999"
    // gives the largest double, "1e-999" gives 0.
    if (ec == std::errc::result_out_of_range) {
        value = negativeExponent ? 0.0 : std::numeric_limits<double>::max();
    }
    return negative ? -value : value;
}

double wholeNumber(std::string_view text) {
    const double value = numericValue(text);
    double rounded = std::round(value);  // halves away from zero
    // Only an exact half that was rounded to an odd number is moved back towards zero: 2.5 gives
    // 3, then 2; 3.5 gives 4 and stays; -2.5 gives -3, then -2.
    if (std::fabs(value - std::trunc(value)) == 0.5 && std::fmod(rounded, 2.0) != 0.0) {
        rounded -= std::copysign(1.0, value);
    }
    return rounded;
}

std::int16_t wholeValue(std::string_view text) {
    const double rounded = wholeNumber(text);
    // Clamped before the cast, which is undefined for values that do not fit: 40000 gives 32767.
    if (rounded > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
    if (rounded < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(rounded);
}

std::string signedText(long value) {
    // Negated as unsigned, because the smallest long has no positive counterpart.
    if (value < 0) return "-" + std::to_string(0ULL - static_cast<unsigned long long>(value));
    return " " + std::to_string(value);
}
