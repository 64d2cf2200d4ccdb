#pragma once
// An entry of the booking screen's user-name list: the 15-character last
// name, a blank and the 4-character initials, as a booking stores them.
#include <cstddef>
#include <string>

#include "store/FixedText.h"

constexpr std::size_t kUserNameLastName = 15;
constexpr std::size_t kUserNameInitials = 4;
constexpr std::size_t kUserNameWidth = kUserNameLastName + 1 + kUserNameInitials;

inline std::string userNameEntry(const std::string& lastName, const std::string& initials) {
    return padTo(lastName, kUserNameLastName) + " " + padTo(initials, kUserNameInitials);
}
