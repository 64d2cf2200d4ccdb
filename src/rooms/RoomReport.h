#pragma once
// The room catalogue as a report.
#include <string>

struct RoomsContext;

// ReportText := every room in the order of its number (free records left
// out): number, size and properties, read under the shared lock.
void buildRoomCatalogue(RoomsContext& ctx);
// The printed catalogue's heading, dated with today spelled out.
std::string roomCatalogueHeading(const std::string& spelledToday);
