#pragma once
// The room catalogue as a report.
#include <string>

struct Context;

// Every room in the order of its number (free records left out): number,
// size and properties, read under the shared lock; lines end in CR LF.
std::string roomCatalogue(Context& ctx);
// The printed catalogue's heading, dated with today spelled out.
std::string roomCatalogueHeading(const std::string& spelledToday);
