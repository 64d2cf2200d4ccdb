#pragma once
// Small text helpers for screen texts and record fields.
#include <initializer_list>
#include <string>
#include <string_view>

// ASCII letters to upper case; other bytes as they are.
std::string upperCase(std::string text);
// Empty, or blanks only.
bool isBlank(std::string_view text);
// Stored fields as a report shows them. A report's own lines end with CR
// LF, and a lone CR or LF shows as its symbol; in a run of CRs and LFs
// inside the fields the LFs go first, so that each shows as its symbol, in
// the fields' own width, instead of ending the line.
std::string inReport(std::string field);
// The pieces appended to `out` as inReport shows them, then CR LF: one line
// of a report, built without a text for each piece.
void appendReportLine(std::string& out, std::initializer_list<std::string_view> pieces);
