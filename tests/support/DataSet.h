#pragma once
// A whole set of data files spelled out record by record (with the helpers
// of RecordFixtures.h), as bytes for a snapshot or written to a directory.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "snapshot/Snapshot.h"
#include "support/RecordFixtures.h"

namespace fixture {

struct DataSet {
    std::vector<std::string> rooms;
    std::vector<std::string> bookings;
    std::vector<std::string> events;
    std::vector<std::string> schedules;
    std::string properties;
    std::string eventTail;  // bytes after the last whole event record
    platform::JournalState journal = platform::JournalState::None;
    std::vector<std::string> leftovers;

    snapshot::FileBytes bytes() const {
        return {join(bookings), join(events) + eventTail, join(schedules), join(rooms), properties, journal, leftovers};
    }

    void writeTo(const std::filesystem::path& dir) const {
        const snapshot::FileBytes b = bytes();
        const std::pair<const char*, const std::string*> files[] = {
            {"BOOKING.DAT", &b.booking}, {"EVENT.DAT", &b.event},       {"ROOMSCHD.DAT", &b.schedule},
            {"ROOMDSCR.DAT", &b.room},   {"PROPARAY.DAT", &b.property},
        };
        for (const auto& [name, content] : files) {
            std::ofstream(dir / name, std::ios::binary) << *content;
        }
        if (journal != platform::JournalState::None) std::ofstream(dir / "TALVERO.JNL", std::ios::binary) << "journal";
    }
};

}  // namespace fixture
