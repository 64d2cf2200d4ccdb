#pragma once
// The PC character set (code page 437): every text byte of the program is
// one of its characters. Control bytes stand for their visible symbols, so
// nothing raw ever reaches a terminal or the printer.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The Unicode code point shown for a byte (0x00 is a blank).
char32_t cp437ToCodePoint(std::uint8_t byte);
// The bytes as UTF-8 text.
std::string cp437ToUtf8(std::string_view bytes);
// The same, appended to `out`.
void appendUtf8(std::string& out, std::string_view bytes);
// The byte of a character; nullopt when the character set has none.
std::optional<std::uint8_t> cp437FromCodePoint(char32_t codePoint);
// UTF-8 text (what another program says) as bytes of the set; a character
// the set lacks, or a byte that is no UTF-8, becomes '?'.
std::string utf8ToCp437(std::string_view text);

}  // namespace platform
