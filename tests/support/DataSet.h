#pragma once
// A whole set of data files spelled out record by record (with the helpers
// of RecordFixtures.h), as bytes for a snapshot or written to a directory.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/Journal.h"
#include "snapshot/Snapshot.h"
#include "support/RecordFixtures.h"

namespace fixture {

// Every field has an initializer so designated initializers may leave any out.
struct DataSet {
    std::vector<std::string> rooms{};
    std::vector<std::string> bookings{};
    std::vector<std::string> events{};
    std::vector<std::string> schedules{};
    std::string properties{};
    std::string eventTail{};               // bytes after the last whole event record
    std::optional<std::string> journal{};  // the bytes of TALVERO.JNL
    // What the next start makes of it, when not what its bytes say by
    // themselves (a journal naming foreign files, ...).
    std::optional<platform::JournalState> journalState{};
    std::vector<std::string> leftovers{};
    std::vector<snapshot::DataFile> missing{};  // files that are not there

    snapshot::FileBytes bytes() const {
        auto file = [this](snapshot::DataFile f, std::string content) -> std::optional<std::string> {
            if (std::find(missing.begin(), missing.end(), f) != missing.end()) return std::nullopt;
            return content;
        };
        using snapshot::DataFile;
        return {file(DataFile::Booking, join(bookings)),
                file(DataFile::Event, join(events) + eventTail),
                file(DataFile::Schedule, join(schedules)),
                file(DataFile::Room, join(rooms)),
                file(DataFile::Property, properties),
                journal,
                leftovers,
                journalState.value_or(stateOfJournal())};
    }

    // As the bytes have it, every name trusted.
    platform::JournalState stateOfJournal() const {
        if (!journal || journal->empty()) return platform::JournalState::None;
        const auto decoded = platform::decodeJournal(*journal);
        if (!decoded) return platform::JournalState::Torn;
        return decoded->committed ? platform::JournalState::Finished : platform::JournalState::Hot;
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
