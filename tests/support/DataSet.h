#pragma once
// A whole set of data files spelled out record by record (with the helpers
// of RecordFixtures.h), as bytes for a snapshot or written to a directory.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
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
    std::optional<std::string> journal;  // the bytes of TALVERO.JNL
    std::vector<std::string> leftovers;
    std::vector<snapshot::DataFile> missing;  // files that are not there

    snapshot::FileBytes bytes() const {
        auto file = [this](snapshot::DataFile f, std::string content) -> std::optional<std::string> {
            if (std::find(missing.begin(), missing.end(), f) != missing.end()) return std::nullopt;
            return content;
        };
        using snapshot::DataFile;
        return {file(DataFile::Booking, join(bookings)), file(DataFile::Event, join(events) + eventTail),
                file(DataFile::Schedule, join(schedules)), file(DataFile::Room, join(rooms)),
                file(DataFile::Property, properties), journal, leftovers};
    }

    void writeTo(const std::filesystem::path& dir) const {
        const snapshot::FileBytes b = bytes();
        const std::pair<const char*, const std::optional<std::string>*> files[] = {
            {"BOOKING.DAT", &b.booking}, {"EVENT.DAT", &b.event},       {"ROOMSCHD.DAT", &b.schedule},
            {"ROOMDSCR.DAT", &b.room},   {"PROPARAY.DAT", &b.property}, {"TALVERO.JNL", &b.journal},
        };
        for (const auto& [name, content] : files) {
            if (*content) std::ofstream(dir / name, std::ios::binary) << **content;
        }
    }
};

}  // namespace fixture
