/*
 * Turns the records of the data files into their fixed-length bytes and back. Each encode chains
 * its fields through a Writer, and the matching decode takes them through a Reader in the same
 * order. No names, tags or separators are stored, so a field's place follows only from the widths
 * before it: an order or width changed on one side alone shifts the fields that follow. The rest
 * picks a room property by number, makes the quoted property lines and clears records for reuse.
 */
#include "store/Records.h"

#include <cstring>
#include <stdexcept>

namespace {

// Builds a record field by field, in layout order.
class Writer {
public:
    // The length only reserves space; the size of the result is the sum of the fields appended,
    // and nothing here checks that the two agree.
    explicit Writer(std::size_t length) { out_.reserve(length); }
    template <std::size_t N>
    Writer& text(const FixedText<N>& field) {
        // Appends all N bytes, padding and zero bytes included, so the next field starts at its
        // fixed place.
        out_.append(field.data(), N);
        return *this;
    }
    Writer& int16(std::int16_t value) {
        // Made unsigned first, so that the shift below brings in zero bits for a negative value
        // too: 300 (0x012C) is written as 2C 01, and -1 as FF FF.
        auto bits = static_cast<std::uint16_t>(value);
        out_ += static_cast<char>(bits & 0xFF);
        out_ += static_cast<char>(bits >> 8);
        return *this;
    }
    Writer& raw(const char* bytes, std::size_t n) {
        out_.append(bytes, n);
        return *this;
    }
    // Moves the bytes out, so it comes last in a chain.
    std::string done() { return std::move(out_); }

private:
    std::string out_;
};

// Reads fields in layout order; a short input reads as zero bytes.
class Reader {
public:
    // Short bytes read as if zero-filled to the length; whole ones are read
    // where they are, without a copy (a scan decodes every record).
    Reader(const std::string& bytes, std::size_t length) : in_(bytes.data()) {
        // Here in_ points into the caller's string, which must outlive the Reader; bytes beyond
        // the length are left unread.
        if (bytes.size() >= length) return;
        padded_ = bytes;
        padded_.resize(length, '\0');
        in_ = padded_.data();
    }
    // A copy's in_ would still point into the first Reader's padded_, or into nothing once that
    // one is gone.
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    template <std::size_t N>
    Reader& text(FixedText<N>& field) {
        // Not checked against the length: the fields a decode asks for must add up to no more than
        // the length it gave.
        std::memcpy(field.data(), in_ + pos_, N);
        pos_ += N;
        return *this;
    }
    Reader& int16(std::int16_t& value) {
        // Through unsigned char, as a plain char may be signed and a low byte of 0x80 or more
        // would then spread ones over the high byte: 2C 01 gives 0x2C + 0x100 = 300.
        auto lo = static_cast<unsigned char>(in_[pos_]);
        auto hi = static_cast<unsigned char>(in_[pos_ + 1]);
        value = static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
        pos_ += 2;
        return *this;
    }
    Reader& raw(char* bytes, std::size_t n) {
        std::memcpy(bytes, in_ + pos_, n);
        pos_ += n;
        return *this;
    }

private:
    std::string padded_;
    const char* in_;
    std::size_t pos_ = 0;
};

}  // namespace

std::string BookingRecord::encode() const {
    // The widths add up to the record length: 15 + 4 + 24 + 8 + 8 for the texts and 2 + 2 for the
    // numbers make 63.
    return Writer(kBookingRecordLength)
        .text(LastName)
        .text(Initials)
        .text(Notes)
        .text(DateMade)
        .text(PhoneNo)
        .int16(FirstEventRec)
        .int16(EventCount)
        .done();
}

BookingRecord BookingRecord::decode(const std::string& bytes) {
    BookingRecord r;
    Reader(bytes, kBookingRecordLength)
        .text(r.LastName)
        .text(r.Initials)
        .text(r.Notes)
        .text(r.DateMade)
        .text(r.PhoneNo)
        .int16(r.FirstEventRec)
        .int16(r.EventCount);
    return r;
}

std::string EventRecord::encode() const {
    return Writer(kEventRecordLength)
        .int16(PrevRec)
        .int16(NextRec)
        .int16(SchedRec)
        .text(RoomNo)
        .text(EventDate)
        .text(StartAmPm)
        .text(StartTime)
        .text(EndTime)
        .int16(EventSeq)
        .raw(reserved.data(), reserved.size())
        .done();
}

// The reserved bytes are read too, so that a record decoded, changed and encoded again writes them
// back as they were.
EventRecord EventRecord::decode(const std::string& bytes) {
    EventRecord r;
    Reader(bytes, kEventRecordLength)
        .int16(r.PrevRec)
        .int16(r.NextRec)
        .int16(r.SchedRec)
        .text(r.RoomNo)
        .text(r.EventDate)
        .text(r.StartAmPm)
        .text(r.StartTime)
        .text(r.EndTime)
        .int16(r.EventSeq)
        .raw(r.reserved.data(), r.reserved.size());
    return r;
}

std::string RoomScheduleRecord::encode() const {
    return Writer(kScheduleRecordLength).text(RoomNo).text(SchedDate).text(SlotFlags).text(SlotData).done();
}

RoomScheduleRecord RoomScheduleRecord::decode(const std::string& bytes) {
    RoomScheduleRecord r;
    Reader(bytes, kScheduleRecordLength).text(r.RoomNo).text(r.SchedDate).text(r.SlotFlags).text(r.SlotData);
    return r;
}

FixedText<20>& RoomDescriptionRecord::property(int i) {
    switch (i) {
    case 1: return Property1;
    case 2: return Property2;
    case 3: return Property3;
    case 4: return Property4;
    case 5: return Property5;
    default: throw std::out_of_range("property number " + std::to_string(i));
    }
}

const FixedText<20>& RoomDescriptionRecord::property(int i) const {
    // The cast lets both overloads share one switch; the other one changes nothing, and the result
    // is const again.
    return const_cast<RoomDescriptionRecord*>(this)->property(i);
}

std::string RoomDescriptionRecord::encode() const {
    return Writer(kRoomRecordLength)
        .text(RoomNo)
        .text(RoomSize)
        .text(Property1)
        .text(Property2)
        .text(Property3)
        .text(Property4)
        .text(Property5)
        .done();
}

RoomDescriptionRecord RoomDescriptionRecord::decode(const std::string& bytes) {
    RoomDescriptionRecord r;
    Reader(bytes, kRoomRecordLength)
        .text(r.RoomNo)
        .text(r.RoomSize)
        .text(r.Property1)
        .text(r.Property2)
        .text(r.Property3)
        .text(r.Property4)
        .text(r.Property5);
    return r;
}

// With the name at 20 characters, the line has 24 bytes: two quotation marks, the name, CR and LF.
std::string encodePropertyLine(const std::string& name) { return quotedLine(padTo(name, 20)); }

// A quotation mark inside the text is not doubled or escaped.
std::string quotedLine(const std::string& text) { return "\"" + text + "\"\r\n"; }

void BookingRecord::clear() {
    LastName = "";
    Initials = "";
    Notes = "";
    DateMade = "";
    PhoneNo = "";
    FirstEventRec = 0;
    EventCount = 0;
}

// The zero PrevRec and NextRec are what make isFree true.
void EventRecord::clear() {
    PrevRec = 0;
    NextRec = 0;
    SchedRec = 0;
    RoomNo = "";
    EventDate = "";
    StartAmPm = "";
    StartTime = "";
    EndTime = "";
    EventSeq = 0;
}
