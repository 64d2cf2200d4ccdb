// A disk that refuses the commit fails it at its first change, the journal,
// which stands for every file of the action: the message names the file the
// action writes first, not the first of the files in name order. A write of
// one file that fails names that file.
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/Faults.h"
#include "store/PowerCut.h"
#include "store/WritingActions.h"

namespace {

using namespace writing;

class CommitFailure : public ::testing::TestWithParam<Action> {};

TEST_P(CommitFailure, NamesTheFileTheActionWritesFirst) {
    const Action& a = GetParam();
    ASSERT_TRUE(writtenFirst().contains(a.name)) << "no file written first for " << a.name;
    Rig r(a.today, a.files);
    a.prepare(r);
    const Files before = r.files();
    const std::size_t shown = r.dialogs.shown.size();
    r.t.faults.failAtChange(1, 57);
    a.act(r);
    const std::string wanted =
        "I/O error writing " + writtenFirst().at(a.name) + "  Record error and contact technical support.";
    bool named = false;
    for (std::size_t i = shown; i < r.dialogs.shown.size(); ++i) named |= r.dialogs.shown[i].text == wanted;
    EXPECT_TRUE(named) << "no box with: " << wanted;
    EXPECT_TRUE(sameFiles(before, r.files()));
}

// A write that fails at the commit names the file it was writing: each
// file the action writes fails in turn.
TEST_P(CommitFailure, NamesTheFileWhoseWriteFailed) {
    const Action& a = GetParam();
    // What an undisturbed run writes: "EVENT.DAT", "a:EVENT.DAT", ...
    std::set<std::string> written;
    {
        Rig clean(a.today, a.files);
        a.prepare(clean);
        const fs::path data = fs::canonical(clean.t.dir.path());
        clean.t.faults.onChangeMade = [&](const platform::Change& change) {
            if (change.kind == platform::Change::Kind::SyncDir) return;
            const fs::path path = powercut::onDisk(change).path;
            std::string name = path.filename().string();
            if (name == "TALVERO.JNL" || name == "TALVERO.LCK") return;
            if (name.ends_with(".new") || name.ends_with(".old")) name.resize(name.size() - 4);
            written.insert((fs::canonical(path.parent_path()) == data ? "" : "a:") + name);
        };
        a.act(clean);
        clean.t.faults.onChangeMade = nullptr;
    }
    ASSERT_FALSE(written.empty());
    for (const std::string& file : written) {
        SCOPED_TRACE(file);
        Rig r(a.today, a.files);
        a.prepare(r);
        const std::size_t shown = r.dialogs.shown.size();
        r.t.faults.failChangesOf(Rig::plain(file), 57);
        a.act(r);
        // What the action says after it may follow (the reservation is made, its safety copy not).
        const std::string wanted = "I/O error writing " + Rig::plain(file) +
                                   (Rig::onDisk(file) ? " - floppy drive." : " - hard drive.") +
                                   "  Record error and contact technical support.";
        bool named = false;
        for (std::size_t i = shown; i < r.dialogs.shown.size(); ++i)
            named |= r.dialogs.shown[i].text.starts_with(wanted);
        EXPECT_TRUE(named) << "no box with: " << wanted
                           << (r.dialogs.shown.size() > shown ? "; the first: " + r.dialogs.shown[shown].text : "");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWritingAction, CommitFailure, ::testing::ValuesIn(actions()),
                         [](const ::testing::TestParamInfo<Action>& info) { return info.param.name; });

}  // namespace
