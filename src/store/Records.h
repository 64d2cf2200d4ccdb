#pragma once
// The fixed-length records of the four record files, byte for byte.
// Integers are 16-bit signed, low byte first.
#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "store/FixedText.h"
#include "store/OneBased.h"

// The highest record number a 16-bit record number reaches.
constexpr int kMaxRecordNo = std::numeric_limits<std::int16_t>::max();

constexpr int kBookingRecordLength = 63;
constexpr int kEventRecordLength = 43;
constexpr int kScheduleRecordLength = 354;
constexpr int kRoomRecordLength = 130;

struct BookingRecord {
    FixedText<15> LastName;
    FixedText<4> Initials;
    FixedText<24> Notes;
    FixedText<8> DateMade;
    FixedText<8> PhoneNo;
    std::int16_t FirstEventRec = 0;
    std::int16_t EventCount = 0;

    // Free for reuse: EventCount 0.
    bool isFree() const { return EventCount == 0; }
    // Frees it as a deletion does: texts blanked, numbers 0.
    void clear();
    std::string encode() const;  // 63 bytes
    static BookingRecord decode(const std::string& bytes);
};

struct EventRecord {
    std::int16_t PrevRec = 0;
    std::int16_t NextRec = 0;
    std::int16_t SchedRec = 0;
    FixedText<10> RoomNo;
    FixedText<8> EventDate;
    FixedText<1> StartAmPm;
    FixedText<6> StartTime;
    FixedText<6> EndTime;
    std::int16_t EventSeq = 0;
    std::array<char, 4> reserved{};  // never set; kept as read

    // Free for reuse: PrevRec and NextRec both 0.
    bool isFree() const { return PrevRec == 0 && NextRec == 0; }
    // Frees it as a deletion does: links, SchedRec and EventSeq 0, texts
    // blanked, the reserved bytes left as they were.
    void clear();
    std::string encode() const;  // 43 bytes
    static EventRecord decode(const std::string& bytes);
};

// A RoomScheduleRecord holds one flag and one 6-character cell per TimeSlot.
constexpr int kSlots = 48;
// Something for each slot, indexed 1-48 as the slots are numbered.
template <class T>
using PerSlot = OneBased<T, kSlots>;
// The cell of a slot that no booking holds.
constexpr const char* kFreeSlotData = " 99999";
// The flag of a booked slot; any other flag is a free one, and a free slot
// the program writes gets a blank.
constexpr char kBookedFlag = 'X';
constexpr char kFreeFlag = ' ';

struct RoomScheduleRecord {
    FixedText<10> RoomNo;
    FixedText<8> SchedDate;
    FixedText<48> SlotFlags;
    FixedText<288> SlotData;

    // Free for reuse: SchedDate 8 blanks (zero bytes past the end are not).
    bool isFree() const { return SchedDate.isBlank(); }
    std::string encode() const;  // 354 bytes
    static RoomScheduleRecord decode(const std::string& bytes);
};

struct RoomDescriptionRecord {
    FixedText<10> RoomNo;
    FixedText<20> RoomSize;
    FixedText<20> Property1;
    FixedText<20> Property2;
    FixedText<20> Property3;
    FixedText<20> Property4;
    FixedText<20> Property5;

    // Property1 ... Property5 by number 1-5 (std::out_of_range otherwise).
    FixedText<20>& property(int i);
    const FixedText<20>& property(int i) const;

    // Free for reuse: RoomNo 10 blanks (zero bytes past the end are not).
    bool isFree() const { return RoomNo.isBlank(); }

    std::string encode() const;  // 130 bytes
    static RoomDescriptionRecord decode(const std::string& bytes);
};

// One line of PROPARAY.DAT: a quotation mark, the name padded or cut to 20,
// a quotation mark, CR LF.
std::string encodePropertyLine(const std::string& name);
// A text between quotation marks, unchanged, then CR LF: what writeProperty
// writes, so that a line read and written back keeps its bytes.
std::string quotedLine(const std::string& text);
