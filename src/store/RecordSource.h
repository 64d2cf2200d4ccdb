#pragma once
// The records a plan reads as it decides: from the files in the program
// (each read through the error handler, as any other), from plain values in
// its tests. A plan that walks a chain learns only as it reads which record
// it needs next.
#include <cstdint>
#include <map>
#include <type_traits>

#include "store/Records.h"
#include "store/WritePlan.h"

struct Context;

template <typename Record>
struct SourceRead {
    Record record{};
    bool pastEnd = false;  // beyond the end of the file: zero-filled
};

class RecordSource {
public:
    virtual ~RecordSource() = default;

    virtual SourceRead<BookingRecord> booking(std::int16_t recordNo) = 0;
    virtual SourceRead<EventRecord> event(std::int16_t recordNo) = 0;
    virtual SourceRead<RoomScheduleRecord> schedule(std::int16_t recordNo) = 0;

protected:
    // Copied only as the whole of a source of its own.
    RecordSource() = default;
    RecordSource(const RecordSource&) = default;
    RecordSource(RecordSource&&) = default;
    RecordSource& operator=(const RecordSource&) = default;
    RecordSource& operator=(RecordSource&&) = default;
};

// The data files, read record by record through the channels.
class FileRecordSource : public RecordSource {
public:
    explicit FileRecordSource(Context& ctx) : ctx_(ctx) {}
    SourceRead<BookingRecord> booking(std::int16_t recordNo) override;
    SourceRead<EventRecord> event(std::int16_t recordNo) override;
    SourceRead<RoomScheduleRecord> schedule(std::int16_t recordNo) override;

private:
    Context& ctx_;
};

// A plan in the making over a source: what it reads shows what it has
// planned to write already, as a read after the write would.
class PlannedRecords {
public:
    explicit PlannedRecords(RecordSource& source) : source_(source) {}

    template <typename Record>
    SourceRead<Record> read(std::int16_t recordNo) {
        const auto& written = pending<Record>();
        if (const auto found = written.find(recordNo); found != written.end()) return {found->second, false};
        if constexpr (std::is_same_v<Record, BookingRecord>) return source_.booking(recordNo);
        if constexpr (std::is_same_v<Record, EventRecord>) return source_.event(recordNo);
        if constexpr (std::is_same_v<Record, RoomScheduleRecord>) return source_.schedule(recordNo);
    }

    template <typename Record>
    void write(std::int16_t recordNo, const Record& record) {
        pending<Record>()[recordNo] = record;
        writes.write(recordNo, record);
    }

    WritePlan writes;

private:
    template <typename Record>
    std::map<std::int16_t, Record>& pending() {
        if constexpr (std::is_same_v<Record, BookingRecord>) return bookings_;
        if constexpr (std::is_same_v<Record, EventRecord>) return events_;
        if constexpr (std::is_same_v<Record, RoomScheduleRecord>) return schedules_;
    }

    RecordSource& source_;
    std::map<std::int16_t, BookingRecord> bookings_;
    std::map<std::int16_t, EventRecord> events_;
    std::map<std::int16_t, RoomScheduleRecord> schedules_;
};
