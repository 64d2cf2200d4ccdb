#pragma once
// The writes of a plan spelled out, for comparing with literal bytes: each
// record as "FILE.DAT n: bytes", then the property list's names.
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "store/Channels.h"
#include "store/DataFiles.h"
#include "store/RecordSource.h"
#include "store/WritePlan.h"

inline std::vector<std::string> writesOf(const WritePlan& plan) {
    std::vector<std::string> out;
    for (const RecordWrite& write : plan.records) {
        std::visit(
            [&](const auto& record) {
                using Record = std::decay_t<decltype(record)>;
                out.push_back(std::string(dataFileOfChannel(RecordChannels<Record>::kIn).name) + " " +
                              std::to_string(write.recordNo) + ": " + record.encode());
            },
            write.record);
    }
    if (plan.propertyList) {
        for (const std::string& name : *plan.propertyList) out.push_back("PROPARAY.DAT: " + name);
    }
    return out;
}

inline std::string recordWrite(const std::string& file, int recordNo, const std::string& bytes) {
    return file + " " + std::to_string(recordNo) + ": " + bytes;
}

// Record files as plain values, each record as its bytes: record n is
// element n - 1, and a read beyond them is past the end.
struct RecordsInMemory : RecordSource {
    std::vector<std::string> bookings;
    std::vector<std::string> events;
    std::vector<std::string> schedules;

    SourceRead<BookingRecord> booking(std::int16_t recordNo) override { return at<BookingRecord>(bookings, recordNo); }
    SourceRead<EventRecord> event(std::int16_t recordNo) override { return at<EventRecord>(events, recordNo); }
    SourceRead<RoomScheduleRecord> schedule(std::int16_t recordNo) override {
        return at<RoomScheduleRecord>(schedules, recordNo);
    }

private:
    template <typename Record>
    static SourceRead<Record> at(const std::vector<std::string>& records, std::int16_t recordNo) {
        if (recordNo < 1 || static_cast<std::size_t>(recordNo) > records.size()) return {Record{}, true};
        return {Record::decode(records[static_cast<std::size_t>(recordNo - 1)]), false};
    }
};
