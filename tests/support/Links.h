#pragma once
// Whether the links between bookings, events and schedules in a data
// directory hold: every booking's chain runs from FirstEventRec through
// EventCount events with EventSeq 1, 2, ... and PrevRec back, ending at
// NextRec 0; every event in use is in exactly one chain; the start slot of
// each event is booked in its schedule record under its booking; every
// booked slot names a booking in use. Read with the record decoders.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

std::vector<std::string> linkProblems(const std::filesystem::path& dataDir);

// Success when there are none; else the problems, one per line.
::testing::AssertionResult linksWhole(const std::filesystem::path& dataDir);
