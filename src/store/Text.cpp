#include "store/Text.h"

#include <utility>

std::string upperCase(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

bool isBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

std::string inReport(std::string field) {
    // Each swap moves an LF before a CR, so the pairs run out.
    for (std::size_t at = field.find("\r\n"); at != std::string::npos; at = field.find("\r\n"))
        std::swap(field[at], field[at + 1]);
    return field;
}
