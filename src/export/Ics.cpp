#include "export/Ics.h"

#include <cstdint>
#include <cstdio>
#include <memory>

#include <libical/ical.h>

#include "export/LocalTime.h"
#include "platform/Version.h"

namespace exporter {

namespace {

// A floating time: no zone, read as local time wherever it is opened.
icaltimetype floating(const LocalTime& t) {
    // The null time has no zone and zero seconds, so only the fields copied below carry a value.
    icaltimetype out = icaltime_null_time();
    out.year = t.year;
    out.month = t.month;
    out.day = t.day;
    out.hour = t.hour;
    out.minute = t.minute;
    return out;
}

// FNV-1a, 64 bits: the same text gives the same number on every machine.
std::uint64_t fingerprint(const std::string& text) {
    std::uint64_t h = 14695981039346656037ULL;
    // The byte is taken as unsigned so that 0xC3 is mixed in as 195; a sign-extended char would
    // change the upper bits and make the number depend on the platform.
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

std::string person(const Entry& e) { return "Booked for: " + e.lastName + " " + e.initials + "\nPhone: " + e.phone; }

// A property may not be empty: an event without notes is titled by whom
// it is for.
std::string summary(const Entry& e) {
    return e.notes.empty() ? "Booked for " + e.lastName + " " + e.initials : e.notes;
}

// Freeing a component also frees its properties and the components inside it, so owning the
// calendar is enough.
struct ComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};

}  // namespace

std::string uidOf(const Entry& e) {
    const LocalTime start = slotTime(e.date, e.span.first);
    // With an eight-digit date the longest UID is 50 characters: 8 + 1 + 4 + 1 + 11 for the record
    // + 1 + 16 hex digits + 8.
    char text[96];
    // Event 12 on 20240305 from slot 17 starts with 20240305T0900-12- before its hex digits. The
    // newline between room and name keeps pairs such as A1 + 2B and A12 + B from hashing the same
    // text.
    std::snprintf(text, sizeof text, "%sT%02d%02d-%d-%016llx@talvero", e.date.c_str(), start.hour, start.minute,
                  e.record, static_cast<unsigned long long>(fingerprint(e.room + '\n' + e.lastName)));
    return text;
}

namespace {

std::string serialised(icalcomponent* component) {
    char* text = icalcomponent_as_ical_string_r(component);
    std::string out = text;
    icalmemory_free_buffer(text);
    return out;
}

}  // namespace

IcsFrame icsFrame() {
    std::unique_ptr<icalcomponent, ComponentFree> calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    const std::string prodid = std::string("-//Talvero//Talvero ") + cli::kVersion + "//EN";
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(prodid.c_str()));
    // libical writes the calendar's own lines, then its events, then the
    // END line: the events go between the two halves.
    const std::string whole = serialised(calendar.get());
    const std::size_t end = whole.rfind("END:VCALENDAR");
    return {whole.substr(0, end), whole.substr(end)};
}

std::string icsEvent(const Entry& e) {
    std::unique_ptr<icalcomponent, ComponentFree> event(icalcomponent_new_vevent());
    icalcomponent_add_property(event.get(), icalproperty_new_uid(uidOf(e).c_str()));
    const icaltimetype dtstamp = icaltime_from_string((e.dateMade + "T000000Z").c_str());
    icalcomponent_add_property(event.get(), icalproperty_new_dtstamp(dtstamp));
    icalcomponent_add_property(event.get(), icalproperty_new_dtstart(floating(slotTime(e.date, e.span.first))));
    icalcomponent_add_property(event.get(), icalproperty_new_dtend(floating(slotTime(e.date, e.span.end))));
    if (!e.room.empty()) icalcomponent_add_property(event.get(), icalproperty_new_location(e.room.c_str()));
    icalcomponent_add_property(event.get(), icalproperty_new_summary(summary(e).c_str()));
    icalcomponent_add_property(event.get(), icalproperty_new_description(person(e).c_str()));
    return serialised(event.get());
}

std::string toIcs(const std::vector<Entry>& entries) {
    const IcsFrame frame = icsFrame();
    std::string out = frame.head;
    for (const Entry& e : entries) out += icsEvent(e);
    return out + frame.tail;
}

}  // namespace exporter
