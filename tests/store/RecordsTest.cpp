/*
 * Checks the byte layout of the store's fixed-width records by encoding filled records and
 * decoding strings built by hand. The full layouts are put together field by field and their
 * length is asserted before they are compared, so a miscounted field in the test shows up there.
 * Text is padded with blanks to its width, integers are stored low byte first, and text never
 * assigned stays zero bytes. That difference between blanks and zeros also decides which records
 * count as free.
 */
#include <gtest/gtest.h>

#include "Bytes.h"
#include "store/Records.h"

namespace {

// Widths are 15, 4, 24, 8 and 8 for the texts and 2 for each integer, 63 in all. The last pair is
// 0x012C, which is 300.
const std::string kBookingBytes = "SMITH" + sp(10) + "JB" + sp(2) + "Board meeting" + sp(11) + "19950614" + "555-1234" +
                                  le(0x05, 0x00) + le(0x2C, 0x01);

TEST(Records, BookingRecordLayout) {
    BookingRecord r;
    r.LastName = "SMITH";
    r.Initials = "JB";
    r.Notes = "Board meeting";
    r.DateMade = "19950614";
    r.PhoneNo = "555-1234";
    r.FirstEventRec = 5;
    r.EventCount = 300;
    ASSERT_EQ(kBookingBytes.size(), 63u);
    EXPECT_EQ(r.encode(), kBookingBytes);

    BookingRecord back = BookingRecord::decode(kBookingBytes);
    EXPECT_EQ(back.LastName.str(), "SMITH" + sp(10));
    EXPECT_EQ(back.PhoneNo.str(), "555-1234");
    EXPECT_EQ(back.FirstEventRec, 5);
    EXPECT_EQ(back.EventCount, 300);
}

TEST(Records, LongTextIsCutToItsWidth) {
    BookingRecord r;
    r.LastName = "ABCDEFGHIJKLMNOPQRSTUVWXY";  // 25 characters into 15
    // The four zeros are Initials, which was never assigned; the cut name must not run over into
    // them.
    EXPECT_EQ(r.encode().substr(0, 19), "ABCDEFGHIJKLMNO" + zeros(4));
}

TEST(Records, EventRecordLayoutKeepsReservedBytes) {
    const std::string bytes = le(0x07, 0x00) + le(0xFE, 0xFF) + le(0x01, 0x80) + "101" + sp(7) + "19950614" + "p" +
                              "01:30p" + "03:00p" + le(0x02, 0x00) + "\x01\x02\x03\x04";
    ASSERT_EQ(bytes.size(), 43u);
    EventRecord r = EventRecord::decode(bytes);
    EXPECT_EQ(r.PrevRec, 7);
    // The integers are signed 16-bit: bytes FE FF make 0xFFFE, read as -2, and 01 80 make 0x8001,
    // read as -32767.
    EXPECT_EQ(r.NextRec, -2);
    EXPECT_EQ(r.SchedRec, -32767);
    EXPECT_EQ(r.RoomNo.str(), "101" + sp(7));
    EXPECT_EQ(r.StartAmPm.str(), "p");
    EXPECT_EQ(r.StartTime.str(), "01:30p");
    EXPECT_EQ(r.EndTime.str(), "03:00p");
    EXPECT_EQ(r.EventSeq, 2);
    EXPECT_EQ(r.encode(), bytes);

    EventRecord fresh;
    fresh.RoomNo = "101";
    // Offset 37 is where EventSeq starts, followed by the four reserved bytes, which are zero in a
    // record that was not decoded from a file.
    EXPECT_EQ(fresh.encode().substr(37), le(0, 0) + zeros(4));
}

TEST(Records, RoomScheduleRecordLayout) {
    std::string flags = sp(48);
    std::string data;
    for (int i = 0; i < 48; ++i) data += " 99999";
    flags[12] = 'X';
    // Each slot owns one flag and six characters of data, so slot 12 starts at 12 * 6 = 72, the
    // offset read back below.
    data.replace(12 * 6, 6, " 7    ");
    RoomScheduleRecord r;
    r.RoomNo = "A-12";
    r.SchedDate = "19950614";
    r.SlotFlags = flags;
    r.SlotData = data;
    const std::string expected = "A-12" + sp(6) + "19950614" + flags + data;
    ASSERT_EQ(expected.size(), 354u);
    EXPECT_EQ(r.encode(), expected);
    EXPECT_EQ(RoomScheduleRecord::decode(expected).SlotData.str().substr(72, 6), " 7    ");
}

TEST(Records, RoomDescriptionRecordLayout) {
    RoomDescriptionRecord r;
    r.RoomNo = "101";
    r.RoomSize = "12";
    r.property(1) = "Projector";
    r.property(3) = "Whiteboard";
    // Assigning an empty text fills the field with blanks; left alone it would stay zero bytes and
    // not match the blanks expected here.
    r.Property2 = "";
    r.Property4 = "";
    r.Property5 = "";
    const std::string expected =
        "101" + sp(7) + "12" + sp(18) + "Projector" + sp(11) + sp(20) + "Whiteboard" + sp(10) + sp(40);
    ASSERT_EQ(expected.size(), 130u);
    EXPECT_EQ(r.encode(), expected);
    EXPECT_EQ(RoomDescriptionRecord::decode(expected).property(3).str(), "Whiteboard" + sp(10));
    // Properties are numbered from 1 to 5.
    EXPECT_THROW(r.property(6), std::out_of_range);
}

TEST(Records, PropertyLines) {
    EXPECT_EQ(encodePropertyLine("Projector"), "\"Projector" + sp(11) + "\"\r\n");
    EXPECT_EQ(encodePropertyLine("Flip"), "\"Flip" + sp(16) + "\"\r\n");
    EXPECT_EQ(encodePropertyLine("ABCDEFGHIJKLMNOPQRSTUVWXY"), "\"ABCDEFGHIJKLMNOPQRST\"\r\n");
    // Unlike encodePropertyLine, quotedLine neither pads nor cuts; it only adds the quotation
    // marks and the line end.
    EXPECT_EQ(quotedLine("as read "), "\"as read \"\r\n");
}

// A record read past the end holds zero bytes, which are not blanks, so the
// blank tests do not take it for a free schedule or room record.
TEST(Records, FreeRecordRules) {
    EXPECT_TRUE(BookingRecord::decode(zeros(63)).isFree());
    EXPECT_TRUE(EventRecord::decode(zeros(43)).isFree());
    EXPECT_FALSE(RoomScheduleRecord::decode(zeros(354)).isFree());
    EXPECT_FALSE(RoomDescriptionRecord::decode(zeros(130)).isFree());

    EventRecord e;
    e.NextRec = 4;
    EXPECT_FALSE(e.isFree());  // PrevRec 0 alone does not free it
    RoomScheduleRecord s = RoomScheduleRecord::decode("101" + sp(7) + sp(8) + sp(336));
    EXPECT_TRUE(s.isFree());  // blank date frees it whatever the room
    // A blank room number frees the record even though its size is filled in.
    RoomDescriptionRecord room = RoomDescriptionRecord::decode(sp(10) + "12" + sp(118));
    EXPECT_TRUE(room.isFree());
}

}  // namespace
