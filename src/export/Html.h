#pragma once
// Text as HTML shows it: every character a clerk typed stands for itself.
#include <string>
#include <string_view>

namespace exporter {

// UTF-8 text safe between tags and inside an attribute's quotation marks:
// &, <, >, " and ' as character references.
std::string escapeHtml(std::string_view text);

}  // namespace exporter
