/*
 * Checks the scheduling times: the choices offered in the pick lists, the clock text of each
 * half-hour slot, and the turning of a start with an end or a duration into booked slots or a
 * refusal. The parameterized test runs checkRequestedTimes over one table of cases, stopping early
 * for refused ones and comparing the slots and both event times for accepted ones. The slot
 * numbers in that table are those of kTimeTable, so a change of its numbering shifts the expected
 * ranges too.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TestApp.h"
#include "time/TimeSlots.h"

namespace {

std::vector<std::string> entries(const ui::ItemList& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.count(); ++i) out.push_back(list.item(i));
    return out;
}

struct ListCase {
    // Each case holds the function itself, so the choices are produced when the case runs.
    std::vector<std::string> (*load)();
    const char* list;
    std::vector<std::string> entries;
};

TEST(PickLists, EntriesInOrderAddedAtTheEnd) {
    const ListCase cases[] = {
        {startTimeChoices, "start times", {"07:00a", "07:30a", "08:00a", "08:30a", "09:00a", "09:30a", "10:00a",
                                           "10:30a", "11:00a", "11:30a", "12:00p", "12:30p", "01:00p", "01:30p",
                                           "02:00p", "02:30p", "03:00p", "03:30p", "04:00p", "04:30p", "05:00p"}},
        {endTimeChoices, "end times", {"      ", "07:00a", "07:30a", "08:00a", "08:30a", "09:00a", "09:30a",
                                       "10:00a", "10:30a", "11:00a", "11:30a", "12:00p", "12:30p", "01:00p",
                                       "01:30p", "02:00p", "02:30p", "03:00p", "03:30p", "04:00p", "04:30p",
                                       "05:00p", "05:30p", "06:00p", "06:30p", "07:00p", "07:30p", "08:00p",
                                       "08:30p", "09:00p", "09:30p", "10:00p", "10:30p", "11:00p", "11:30p"}},
        {durationChoices, "durations", {"     ", "01:00", "01:30", "02:00", "02:30", "03:00", "03:30", "04:00",
                                        "04:30", "05:00", "05:30", "06:00", "06:30", "07:00", "07:30", "08:00",
                                        "08:30", "09:00", "09:30", "10:00", "10:30", "11:00", "11:30", "12:00",
                                        "12:30", "13:00", "13:30", "14:00", "14:30"}},
    };
    for (const ListCase& c : cases) {
        TestApp t;
        ui::ItemList list(false);
        // An entry already in the list shows that the choices go behind what is there, in their
        // own order.
        list.add("kept");
        for (const std::string& entry : c.load()) list.add(entry);
        std::vector<std::string> expected{"kept"};
        expected.insert(expected.end(), c.entries.begin(), c.entries.end());
        EXPECT_EQ(entries(list), expected) << c.list;
    }
}

// Slots are half-hours counted from 1, where slot 1 is 01:00. Slot 13 is therefore 07:00, and slot
// 25 reads 01:00 again because the table carries no a or p.
TEST(kTimeTable, ClockTimeOfEachSlot) {
    const std::vector<std::pair<int, std::string>> cases{{1, "01:00"},  {2, "01:30"},  {12, "06:30"}, {13, "07:00"},
                                                         {22, "11:30"}, {23, "12:00"}, {24, "12:30"}, {25, "01:00"},
                                                         {33, "05:00"}, {46, "11:30"}, {47, "12:00"}};
    for (const auto& [slot, clock] : cases)
        EXPECT_EQ(kTimeTable[static_cast<std::size_t>(slot)], clock) << "slot " << slot;
}

struct TimeCase {
    const char* start;
    const char* end;
    const char* duration;
    const char* warning;  // nullptr: accepted
    // The slot range and end time matter for accepted cases only; refused rows leave them at their
    // defaults.
    int first = 0;        // requested slots first..last, End after last
    int last = 0;
    const char* endTime = "";  // EndTime of the new event
};

// For 07:00a with 01:00, the start is slot 13 and the duration is two half-hours, so 13 and 14 are
// booked and slot 15 gives the end, 08:00a. From 05:00p, slot 33, a duration of 07:00 ends at slot
// 47 and is accepted, while 07:30 would end at 48 and is refused. The blank strings are the first
// entries of the pick lists and count as no choice, as an empty string does. The two selection
// messages differ in case: OR when both are given, or when neither is.
const TimeCase kTimeCases[] = {
    {"07:00a", "      ", "01:00", nullptr, 13, 14, "08:00a"},
    {"12:00p", "      ", "01:30", nullptr, 23, 25, "01:30p"},
    {"11:30a", "12:00p", "     ", nullptr, 22, 22, "12:00p"},
    {"05:00p", "      ", "07:00", nullptr, 33, 46, "12:00p"},
    {"09:00a", "09:30a", "     ", nullptr, 17, 17, "09:30a"},
    {"12:30p", "01:00p", "     ", nullptr, 24, 24, "01:00p"},
    {"07:00a", "11:30p", "     ", nullptr, 13, 45, "11:30p"},
    {"05:00p", "      ", "07:30", "Time is out of bounds"},
    {"05:00p", "      ", "14:30", "Time is out of bounds"},
    {"09:00a", "09:00a", "     ", "Time conflict"},
    {"09:00a", "08:30a", "     ", "Time conflict"},
    {"09:30a", "09:00a", "     ", "Time conflict"},
    {"01:00p", "12:30p", "     ", "Time conflict"},
    {"", "      ", "     ", "Start time is required"},
    {"", "08:00a", "     ", "Start time is required"},
    {"07:00a", "08:00a", "01:00", "Select End Time OR Duration"},
    {"07:00a", "      ", "     ", "Select End Time or Duration"},
    {"07:00a", "", "", "Select End Time or Duration"},
};

class TimeCheck : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeCheck, SlotsWarningsAndEventTimes) {
    const TimeCase& c = GetParam();
    // The check is handed no context: the screen shows its warning.
    const CheckedTimes checked = checkRequestedTimes(c.start, c.end, c.duration);

    // The null pointer must be tested before the conversion, since only a real text can become a
    // TimeRefusal.
    EXPECT_EQ(checked.refusal, c.warning ? TimeRefusal(c.warning) : std::nullopt);
    // The refusal is the only word of it: SAVE goes on exactly when there is none.
    if (c.warning) {
        EXPECT_TRUE(checked.refusal.has_value());
        // The request is not examined after a refusal.
        return;
    }
    EXPECT_FALSE(checked.refusal.has_value());
    const TimeRequest& request = checked.request;
    for (int k = 1; k <= 48; ++k) {
        // For 11:30a to 12:00p, slot 22 is Booked, slot 23 is End and the others are Free. The end
        // slot is marked apart because the event does not fill it.
        const SlotRequest expected = k >= c.first && k <= c.last ? SlotRequest::Booked
                                     : k == c.last + 1           ? SlotRequest::End
                                                                 : SlotRequest::Free;
        EXPECT_EQ(request.slots[k], expected) << "slot " << k;
    }
    EXPECT_EQ(request.startTime, c.start);
    // The end time is compared in full, with its a or p, even where it was worked out from a
    // duration: 12:00p plus 01:30 gives 01:30p.
    EXPECT_EQ(request.endTime, c.endTime);
}

// A row added to the table becomes a test of its own. The prefix makes the suite Cases/TimeCheck,
// distinct from the plain TimeCheck test that follows.
INSTANTIATE_TEST_SUITE_P(Cases, TimeCheck, ::testing::ValuesIn(kTimeCases));

// Two checks in a row show that an accepted request does not hide the reason for a later refusal.
TEST(TimeCheck, RejectionAfterAnAcceptedSaveSaysWhy) {
    EXPECT_EQ(checkRequestedTimes("07:00a", "      ", "01:00").refusal, std::nullopt);
    EXPECT_EQ(checkRequestedTimes("09:00a", "09:00a", "     ").refusal, "Time conflict");
}

// Only a blank in front is replaced; a two-digit hour and an empty string come back unchanged.
TEST(FixEndTm, LeadingBlankBecomesZero) {
    TestApp t;
    EXPECT_EQ(zeroPadHour(" 7:00a"), "07:00a");
    EXPECT_EQ(zeroPadHour("10:00a"), "10:00a");
    EXPECT_EQ(zeroPadHour(""), "");
}

}  // namespace
