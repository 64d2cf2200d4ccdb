#include "export/PageWriter.h"

#include "export/BoardDates.h"
#include "export/Html.h"

namespace exporter {

namespace {

// Booked cells are told by their text and a heavy border, so that a
// monochrome printout and a screen reader tell them as well as the colour.
constexpr const char* kStyle =
    "body{font:14px/1.35 sans-serif;margin:12px;color:#111;background:#fff}"
    "h1{font-size:20px;margin:0 0 6px}p{margin:4px 0}nav a{margin-right:.8em}"
    "table{border-collapse:collapse;table-layout:fixed;width:100%;margin:8px 0 20px}"
    "caption{text-align:left;font-weight:bold;font-size:16px;padding:4px 0}"
    "th,td{border:1px solid #bbb;padding:2px 3px;font-size:11px;vertical-align:top;overflow-wrap:anywhere}"
    "th{font-weight:normal;text-align:left;background:#f3f3f3}"
    "thead th:first-child{width:7em}.week thead th:first-child{width:4em}"
    "td.b{background:#cfe0f5;border:2px solid #123;font-weight:bold;color:#000}"
    "td.b:hover{outline:2px solid #123}.n{display:block;font-weight:normal}"
    ".sr{position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0,0,0,0);white-space:nowrap}"
    "@media print{@page{size:A4 landscape;margin:8mm}body{margin:0}nav{display:none}"
    "section+section{break-before:page}th,td{font-size:9px;padding:1px 2px}td.b{background:none}}";

constexpr std::string_view kStampStart = "<footer><p>Bookings as of ";
constexpr std::string_view kStampEnd = ".</p></footer>\n";
constexpr std::string_view kEnd = "</body>\n</html>\n";

// The end of a page as endPage writes it, whatever the time it tells.
bool isPageEnd(std::string_view end) {
    if (!end.ends_with(kEnd)) return false;
    end.remove_suffix(kEnd.size());
    if (end.empty()) return true;
    if (end.size() < kStampStart.size() + kStampEnd.size() || !end.starts_with(kStampStart) ||
        !end.ends_with(kStampEnd))
        return false;
    const std::string_view moment = end.substr(kStampStart.size(), end.size() - kStampStart.size() - kStampEnd.size());
    return moment.find_first_of("<>&") == std::string_view::npos;
}

}  // namespace

void beginPage(FileOutput& out, const std::string& title) {
    out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           // The timer refreshes the pages every five minutes.
           "<meta http-equiv=\"refresh\" content=\"300\">\n<title>"
        << escapeHtml(title) << "</title>\n<style>" << kStyle << "</style>\n</head>\n<body>\n";
}

std::string pageFoot(const std::optional<std::time_t>& changed) {
    std::string foot;
    if (changed) foot.append(kStampStart).append(spelledMoment(*changed)).append(kStampEnd);
    return foot.append(kEnd);
}

void endPage(FileOutput& out, const std::string& foot) {
    // A page whose bookings are the same keeps the time it tells, so that it
    // is left as it is when other bookings change.
    out.endOfContent(isPageEnd);
    out << foot;
}

}  // namespace exporter
