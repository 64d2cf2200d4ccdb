/*
 * Sorts the selection's events by room and by person and writes one calendar for each, besides one
 * of them all. Only indices are grouped; the entries are fetched again as each calendar is
 * written. Leftover feeds are looked for last, because the folder tells them by what this run has
 * not yet written.
 */
#include "export/Feeds.h"

#include <cstdio>
#include <map>

#include "export/Ics.h"

namespace exporter {

namespace {

bool isFeedFile(const std::string& name) {
    const bool ics = name.size() > 4 && name.compare(name.size() - 4, 4, ".ics") == 0;
    return ics && (name.rfind("room-", 0) == 0 || name.rfind("person-", 0) == 0);
}

}  // namespace

// The underscore is itself encoded, so no two texts share a result: "B-1" gives "B_2D1" and "B_1"
// gives "B_5F1".
std::string feedName(const std::string& text) {
    std::string out;
    for (const char c : text) {
        // Unsigned, so that a byte above 127 prints as two hex digits and fits the buffer with its
        // underscore and end mark.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')) {
            out += c;
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "_%02X", byte);
            out += hex;
        }
    }
    return out;
}

void writeFeeds(const Selection& selection, FolderWriter& folder) {
    std::map<std::string, std::vector<std::size_t>> byRoom;
    std::map<std::string, std::vector<std::size_t>> byPerson;
    // Naming the key is enough to make an empty list, and so an empty calendar.
    for (const std::string& room : selection.rooms()) byRoom[room];
    for (std::size_t i = 0; i < selection.size(); ++i) {
        const Entry e = selection.entry(i);
        byRoom[e.room].push_back(i);
        byPerson[e.lastName].push_back(i);
    }
    const IcsFrame frame = icsFrame();
    // A calendar of these events of the selection, an event at a time.
    auto calendarOf = [&](const std::vector<std::size_t>* events) {
        return [&frame, &selection, events](FileOutput& out) {
            out << frame.head;
            const std::size_t count = events ? events->size() : selection.size();
            for (std::size_t k = 0; k < count; ++k) out << icsEvent(selection.entry(events ? (*events)[k] : k));
            out << frame.tail;
        };
    };
    folder.write("all.ics", calendarOf(nullptr));
    for (const auto& [room, its] : byRoom) folder.write("room-" + feedName(room) + ".ics", calendarOf(&its));
    for (const auto& [person, its] : byPerson) folder.write("person-" + feedName(person) + ".ics", calendarOf(&its));
    const std::vector<std::size_t> none;
    // An empty list, unlike null, gives a calendar of head and tail only.
    for (const std::string& name : folder.others(isFeedFile)) folder.write(name, calendarOf(&none));
}

}  // namespace exporter
