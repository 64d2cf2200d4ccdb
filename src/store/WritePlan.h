#pragma once
// What a writing action writes, decided before anything is written: the
// records by file and record number, and the property list when it is
// replaced, in the order they are written. The actions' plan functions make
// one from what they read and the request; apply writes it.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "store/Records.h"

class Transaction;

using AnyRecord = std::variant<BookingRecord, EventRecord, RoomScheduleRecord, RoomDescriptionRecord>;

struct RecordWrite {
    std::int16_t recordNo = 0;
    AnyRecord record;
};

struct WritePlan {
    std::vector<RecordWrite> records;
    // The names of PROPARAY.DAT, each as its line holds it, written after
    // the records.
    std::optional<std::vector<std::string>> propertyList;

    template <typename Record>
    void write(std::int16_t recordNo, const Record& record) {
        records.push_back({recordNo, record});
    }
    bool writesNothing() const { return records.empty() && !propertyList; }
};

// Writes the plan, each write through the error handler, in the open
// transaction `unit`, which the action then commits.
void apply(const WritePlan& plan, Transaction& unit);
