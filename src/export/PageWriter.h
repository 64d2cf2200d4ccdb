#pragma once
// What every page of the board shares: an HTML5 document with its style
// inline (no script, nothing fetched from elsewhere), a print style of one
// day to a landscape page, and a reload no more often than the feeds are
// refreshed.
#include <ctime>
#include <optional>
#include <string>

#include "export/FolderWriter.h"

namespace exporter {

// The document up to the opening of its body; `title` as typed.
void beginPage(FileOutput& out, const std::string& title);

// The foot of a page: when the data shown last changed, when known. Made
// once for the many pages of a run.
std::string pageFoot(const std::optional<std::time_t>& changed);

// Ends the page with `foot`.
void endPage(FileOutput& out, const std::string& foot);

}  // namespace exporter
