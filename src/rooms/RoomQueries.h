#pragma once
// What the room screens ask of the files, each read under the shared lock
// with the files closed after.
#include <optional>
#include <string>

struct RoomsContext;

// The date of the first schedule of room `roomNo` (10 characters), when the
// room is booked.
std::optional<std::string> bookedDate(RoomsContext& ctx, const std::string& roomNo);
// The number of the first room that has the property, if any.
std::optional<std::string> roomAssigned(RoomsContext& ctx, const std::string& property);
