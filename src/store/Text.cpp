#include "store/Text.h"

#include <utility>

std::string upperCase(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

bool isBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

namespace {

// inReport on the part of `text` from `from` on.
void lineEndsAsSymbols(std::string& text, std::size_t from) {
    // Each swap moves an LF before a CR, so the pairs run out; a new pair
    // can only begin just before the one swapped.
    for (std::size_t at = text.find("\r\n", from); at != std::string::npos;
         at = text.find("\r\n", at > from ? at - 1 : from))
        std::swap(text[at], text[at + 1]);
}

}  // namespace

std::string inReport(std::string field) {
    lineEndsAsSymbols(field, 0);
    return field;
}

void appendReportLine(std::string& out, std::initializer_list<std::string_view> pieces) {
    const std::size_t start = out.size();
    for (const std::string_view piece : pieces) out += piece;
    lineEndsAsSymbols(out, start);
    out += "\r\n";
}
