// The decisions of room set-up and of the property list, from plain values:
// what was read under the lock and what the screen asks for, no files.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rooms/PropertyList.h"
#include "rooms/RoomChanges.h"
#include "support/PlanWrites.h"
#include "support/RecordFixtures.h"

namespace {

using fixture::freeRoom;
using fixture::pad;
using fixture::room;
using Outcome = RoomChange::Outcome;

// Room 101 as stored: 10 seats, a projector and a whiteboard.
RoomDescriptionRecord stored101() {
    // Decoded from a whole record, so the fields come from the stored layout and not from values
    // set by hand.
    return RoomDescriptionRecord::decode(room("101", "10", {"Projector", "Whiteboard"}));
}

// Builds what a read would have found. found is the room's record and firstFree the first free
// one, each 0 for none; next is the number after the last record. The room is filled in only when
// found is not 0.
RoomOnFile onFile(bool booked, std::int16_t found, std::int16_t firstFree, int next) {
    RoomOnFile read;
    read.booked = booked;
    read.bookedDate = booked ? "19950620" : "";
    read.lookup.found = found;
    read.lookup.firstFree = firstFree;
    read.lookup.next = next;
    if (found != 0) read.lookup.room = stored101();
    return read;
}

struct RoomSaveCase {
    const char* what;
    RoomOnFile read;
    std::vector<std::string> properties;
    const char* size;
    Outcome outcome;
    int writtenAt;  // 0: nothing written
};

TEST(RoomPlans, ASaveGoesWhereTheRoomIsOrTheFirstFreeRecordUnlessABookingForbidsIt) {
    const std::vector<std::string> both{pad("Projector", 20), pad("Whiteboard", 20)};
    const std::vector<std::string> projector{pad("Projector", 20)};
    // The stored record wins over a free one (3, not 2) and a free one over the end (2, not 4);
    // the end is closed past kMaxRecordNo. A booking forbids only shrinking: with 10 seats stored,
    // 9 is refused and 12 goes through.
    const RoomSaveCase cases[] = {
        {"a new room into a free record", onFile(false, 0, 2, 4), both, "10", Outcome::Done, 2},
        {"a new room after the last", onFile(false, 0, 0, 4), both, "10", Outcome::Done, 4},
        {"a new room into a full file", onFile(false, 0, 0, kMaxRecordNo + 1), both, "10", Outcome::FileFull, 0},
        {"the stored room, ahead of a free record", onFile(false, 3, 2, 5), both, "10", Outcome::Done, 3},
        {"a free room losing a property and seats", onFile(false, 3, 0, 5), projector, "4", Outcome::Done, 3},
        {"a booked room losing a property", onFile(true, 3, 0, 5), projector, "10", Outcome::PropertyBooked, 0},
        {"a booked room losing seats", onFile(true, 3, 0, 5), both, "9", Outcome::SizeBooked, 0},
        {"a booked room gaining seats", onFile(true, 3, 0, 5), both, "12", Outcome::Done, 3},
        // A room booked but stored no more (another clerk deleted it): nothing to shrink.
        {"a booked room not in the catalogue", onFile(true, 0, 0, 5), projector, "2", Outcome::Done, 5},
    };
    for (const RoomSaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        const RoomPlan plan = planRoomSave(c.read, {pad("101", 10), c.properties, pad(c.size, 20)});
        EXPECT_EQ(plan.change.outcome, c.outcome);
        // The date is handed on whatever the outcome, also when the save is allowed.
        EXPECT_EQ(plan.change.bookedDate, c.read.bookedDate);
        std::vector<std::string> expected;
        // For a refused save the expected list stays empty, so a single planned write would fail
        // the test.
        if (c.writtenAt != 0)
            expected.push_back(recordWrite("ROOMDSCR.DAT", c.writtenAt, room("101", c.size, c.properties)));
        EXPECT_EQ(writesOf(plan.writes), expected);
    }
}

TEST(RoomPlans, ADeletionBlanksTheStoredRoomUnlessItIsBookedOrGone) {
    // The one write puts a free record over record 3 in place, so no other record moves.
    const RoomPlan deleted = planRoomDeletion(onFile(false, 3, 0, 5));
    EXPECT_EQ(deleted.change.outcome, Outcome::Done);
    EXPECT_EQ(writesOf(deleted.writes), (std::vector<std::string>{recordWrite("ROOMDSCR.DAT", 3, freeRoom())}));

    const RoomPlan booked = planRoomDeletion(onFile(true, 3, 0, 5));
    EXPECT_EQ(booked.change.outcome, Outcome::RoomBooked);
    EXPECT_EQ(booked.change.bookedDate, "19950620");
    EXPECT_TRUE(booked.writes.writesNothing());

    // Record 2 is free, but a deletion has no use for it: with found 0 there is nothing to blank.
    const RoomPlan gone = planRoomDeletion(onFile(false, 0, 2, 5));
    EXPECT_EQ(gone.change.outcome, Outcome::NotFound);
    EXPECT_TRUE(gone.writes.writesNothing());
}

// One save: the names on file now, a room that holds a dropped name, the list asked for, and the
// changed list the clerk agreed to replace.
struct PropertyCase {
    const char* what;
    std::vector<std::string> onFile;
    std::optional<std::string> assignedTo;
    std::vector<std::string> list;
    std::optional<std::vector<std::string>> agreed;
    bool saved;
    bool changed;
};

TEST(PropertyPlans, TheListReplacesTheOneOpenedOrAgreedUnlessADroppedNameIsARooms) {
    const std::vector<std::string> opened{pad("Projector", 20), pad("Whiteboard", 20)};
    const std::vector<std::string> other{pad("Projector", 20), pad("Flip chart", 20)};
    // The names on file are compared with those opened. Where they differ, as other does, the save
    // stops and hands back what is on file; it goes through once agreed equals that. A room
    // holding a dropped name stops it too, but without a changed list.
    const PropertyCase cases[] = {
        {"a name added", opened, std::nullopt, {"Projector", "Whiteboard", "Sink"}, std::nullopt, true, false},
        {"a free name dropped", opened, std::nullopt, {"Projector"}, std::nullopt, true, false},
        {"a room's name dropped", opened, "102", {"Projector"}, std::nullopt, false, false},
        {"a list changed since", other, std::nullopt, {"Projector"}, std::nullopt, false, true},
        {"the changed list agreed to", other, std::nullopt, {"Projector"}, other, true, false},
        {"the list emptied", opened, std::nullopt, {}, std::nullopt, true, false},
    };
    for (const PropertyCase& c : cases) {
        SCOPED_TRACE(c.what);
        const PropertyPlan plan = planPropertySave({c.onFile, c.assignedTo}, {c.list, opened, c.agreed});
        EXPECT_EQ(plan.outcome.saved, c.saved);
        EXPECT_EQ(plan.outcome.assignedTo, c.saved ? std::nullopt : c.assignedTo);
        EXPECT_EQ(plan.outcome.changedList.has_value(), c.changed);
        if (c.changed) {
            EXPECT_EQ(*plan.outcome.changedList, c.onFile);
        }
        std::vector<std::string> expected;
        // The list comes in unpadded and is written padded to 20.
        for (const std::string& name : c.list) expected.push_back("PROPARAY.DAT: " + pad(name, 20));
        EXPECT_EQ(writesOf(plan.writes), c.saved ? expected : std::vector<std::string>{});
        // An emptied list and a refused save both show no lines; only propertyList tells them
        // apart, as it is set, though empty, for the emptied one.
        EXPECT_EQ(plan.writes.propertyList.has_value(), c.saved);
    }
}

TEST(PropertyPlans, TheNamesDroppedAreThoseOnFileTheListNoLongerHolds) {
    const std::vector<std::string> onFile{pad("Projector", 20), pad("Whiteboard", 20), pad("Sink", 20)};
    // Sink and Projector are unpadded and in another order than on file, yet still count as held.
    // Easel is new and drops nothing, which leaves Whiteboard.
    const PropertyRequest request{{"Sink", "Projector", "Easel"}, onFile, std::nullopt};
    EXPECT_EQ(droppedNames(onFile, request), (std::vector<std::string>{pad("Whiteboard", 20)}));
    EXPECT_TRUE(replaceable(onFile, request));
    // Just Sink on file is not the list that was opened, and no changed list was agreed to.
    EXPECT_FALSE(replaceable({pad("Sink", 20)}, request));
}

}  // namespace
