// A disk that refuses the commit fails it at its first change, the journal,
// which stands for every file of the action: the message names the file the
// action writes first, not the first of the files in name order.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "store/WritingActions.h"

namespace {

using namespace writing;

const std::map<std::string, std::string> kWrittenFirst{
    {"BookingSaveNewBooking", "EVENT.DAT - hard drive."},
    {"BookingSaveOverTheLastSafetyCopy", "EVENT.DAT - hard drive."},
    {"BookingSaveExtendingTheBooking", "EVENT.DAT - hard drive."},
    {"DeleteFirstOfTwoEvents", "BOOKING.DAT - hard drive."},
    {"DeleteTheOnlyEventOfABooking", "BOOKING.DAT - hard drive."},
    {"RoomSave", "ROOMDSCR.DAT - hard drive."},
    {"PropertyListSave", "PROPARAY.DAT - hard drive."},
    {"BackupOverOlderCopies", "EVENT.DAT - floppy drive."},
    {"RestoreFromTheDrive", "EVENT.DAT - hard drive."},
    {"RestHard", "EVENT.DAT - hard drive."},
    {"ExitPurgingPastEvents", "BOOKING.DAT - hard drive."},
};

class CommitFailure : public ::testing::TestWithParam<Action> {};

TEST_P(CommitFailure, NamesTheFileTheActionWritesFirst) {
    const Action& a = GetParam();
    ASSERT_TRUE(kWrittenFirst.contains(a.name)) << "no file written first for " << a.name;
    Rig r(a.today, a.files);
    a.prepare(r);
    const Files before = r.files();
    const std::size_t shown = r.dialogs.shown.size();
    r.t.faults.failAtChange(1, 57);
    a.act(r);
    const std::string wanted =
        "I/O error writing " + kWrittenFirst.at(a.name) + "  Record error and contact technical support.";
    bool named = false;
    for (std::size_t i = shown; i < r.dialogs.shown.size(); ++i) named |= r.dialogs.shown[i].text == wanted;
    EXPECT_TRUE(named) << "no box with: " << wanted;
    EXPECT_TRUE(sameFiles(before, r.files()));
}

INSTANTIATE_TEST_SUITE_P(EveryWritingAction, CommitFailure, ::testing::ValuesIn(actions()),
                         [](const ::testing::TestParamInfo<Action>& info) { return info.param.name; });

}  // namespace
