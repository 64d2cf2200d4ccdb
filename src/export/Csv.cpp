#include "export/Csv.h"

#include <cstdio>
#include <string_view>

#include "export/Ics.h"
#include "export/LocalTime.h"

namespace exporter {

namespace {

// A field in quotation marks when it holds a separator, a quotation mark
// or a line end; quotation marks inside are doubled. One that a spreadsheet
// would run as a formula first gets a ', unless the cells go out as stored.
std::string field(const std::string& stored, bool raw) {
    const bool formula =
        !raw && !stored.empty() && std::string_view("=+-@\t\r").find(stored[0]) != std::string_view::npos;
    const std::string value = formula ? "'" + stored : stored;
    if (value.find_first_of(",\"\r\n") == std::string::npos) return value;
    std::string out = "\"";
    for (char c : value) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::string dateText(const LocalTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
    return text;
}

// "2024-01-05 09:00": a spreadsheet reads it as a date and time.
std::string dateTimeText(const LocalTime& t) {
    char text[16];
    std::snprintf(text, sizeof text, " %02d:%02d", t.hour, t.minute);
    return dateText(t) + text;
}

}  // namespace

const std::string kCsvHeader = "date,start,end,room,last name,initials,phone,notes,id\r\n";

std::string csvRow(const Entry& e, bool raw) {
    const LocalTime start = slotTime(e.date, e.span.first);
    const std::string row[] = {dateText(start),
                               dateTimeText(start),
                               dateTimeText(slotTime(e.date, e.span.end)),
                               e.room,
                               e.lastName,
                               e.initials,
                               e.phone,
                               e.notes,
                               uidOf(e)};
    std::string out;
    bool first = true;
    for (const std::string& value : row) {
        if (!first) out += ',';
        out += field(value, raw);
        first = false;
    }
    return out + "\r\n";
}

std::string toCsv(const std::vector<Entry>& entries, bool raw) {
    std::string out = kCsvHeader;
    for (const Entry& e : entries) out += csvRow(e, raw);
    return out;
}

}  // namespace exporter
