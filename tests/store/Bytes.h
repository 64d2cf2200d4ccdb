#pragma once
// Small helpers for writing literal record bytes in fixtures.
#include <string>

// n blanks.
inline std::string sp(std::size_t n) { return std::string(n, ' '); }
// n zero bytes.
inline std::string zeros(std::size_t n) { return std::string(n, '\0'); }
// A text padded with blanks to n.
inline std::string field(const std::string& text, std::size_t n) { return text + sp(n - text.size()); }
// Two bytes, low first, given literally.
inline std::string le(unsigned char lo, unsigned char hi) {
    return std::string{static_cast<char>(lo), static_cast<char>(hi)};
}
