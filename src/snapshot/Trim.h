#pragma once
#include <string>
#include <string_view>

namespace snapshot {

// A fixed-width field without its padding blanks.
inline std::string trimmed(std::string_view field) {
    const std::size_t end = field.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view() : field.substr(0, end + 1));
}

}  // namespace snapshot
