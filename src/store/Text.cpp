#include "store/Text.h"

std::string upperCase(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

bool isBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }
