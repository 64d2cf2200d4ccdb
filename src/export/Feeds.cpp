#include "export/Feeds.h"

#include <cstdio>
#include <map>

#include "export/FolderWriter.h"
#include "export/Ics.h"

namespace exporter {

namespace fs = std::filesystem;

namespace {

bool isFeedFile(const std::string& name) {
    const bool ics = name.size() > 4 && name.compare(name.size() - 4, 4, ".ics") == 0;
    return ics && (name.rfind("room-", 0) == 0 || name.rfind("person-", 0) == 0);
}

}  // namespace

std::string feedName(const std::string& text) {
    std::string out;
    for (const char c : text) {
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

void writeFeeds(const std::vector<Entry>& entries, const std::vector<std::string>& rooms, const fs::path& dir) {
    std::map<std::string, std::vector<Entry>> byRoom;
    std::map<std::string, std::vector<Entry>> byPerson;
    for (const std::string& room : rooms) byRoom[room];
    for (const Entry& e : entries) {
        byRoom[e.room].push_back(e);
        byPerson[e.lastName].push_back(e);
    }
    FolderWriter feeds(dir);
    feeds.write("all.ics", toIcs(entries));
    for (const auto& [room, its] : byRoom) feeds.write("room-" + feedName(room) + ".ics", toIcs(its));
    for (const auto& [person, its] : byPerson) feeds.write("person-" + feedName(person) + ".ics", toIcs(its));
    for (const std::string& name : feeds.others(isFeedFile)) feeds.write(name, toIcs({}));
    feeds.finish();
}

}  // namespace exporter
