/*
 * Answers a plan's reads from the data files: each override picks the record type, and one
 * template reads the record and notes whether it lay past the end.
 */
#include "store/RecordSource.h"

#include "store/Channels.h"

namespace {

template <typename Record>
SourceRead<Record> readFromFile(Context& ctx, std::int16_t recordNo) {
    SourceRead<Record> read;
    read.record = readRecordAt<Record>(ctx, recordNo);
    // Asked after the read, since the flag tells of the last record read on the channel.
    read.pastEnd = endOfFile(ctx, RecordChannels<Record>::kIn);
    return read;
}

}  // namespace

SourceRead<BookingRecord> FileRecordSource::booking(std::int16_t recordNo) {
    return readFromFile<BookingRecord>(ctx_, recordNo);
}
SourceRead<EventRecord> FileRecordSource::event(std::int16_t recordNo) {
    return readFromFile<EventRecord>(ctx_, recordNo);
}
SourceRead<RoomScheduleRecord> FileRecordSource::schedule(std::int16_t recordNo) {
    return readFromFile<RoomScheduleRecord>(ctx_, recordNo);
}
