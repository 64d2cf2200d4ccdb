// Every user action that writes data, cut off by a power failure after each
// change it makes on disk: the run is recorded once, and at each point every
// state the disk may be left in (platform changes not yet flushed lost, torn
// or landed out of order, within powercut::Bounds) is written out, a new run
// recovers it, and the files must be as before the action or as after one of
// its transactions, nothing left beside them, every link whole. The recovery
// itself is then cut off the same way at each of its changes, and the run
// after it must still find before or after.
//
// TALVERO_POWERCUT=long widens the bounds and cuts every recovery (the sweep
// of scripts/powercut.sh); each test prints how many states it tried.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ErrorCodes.h"
#include "shell/Shell.h"
#include "store/FailureCode.h"
#include "store/PowerCut.h"
#include "store/WritingActions.h"
#include "support/Links.h"

namespace {

using namespace writing;
using powercut::Model;
using powercut::Tree;

bool longSweep() {
    const char* mode = std::getenv("TALVERO_POWERCUT");
    return mode != nullptr && std::string(mode) == "long";
}

struct Sweep {
    powercut::Bounds bounds;
    powercut::Bounds recoveryBounds;
    // Recoveries cut off per crash point.
    std::size_t recoveriesCut;
};

Sweep sweep() {
    if (longSweep()) return {{6, 3, 3}, {4, 2, 2}, 1000000};
    return {{4, 2, 2}, {2, 1, 1}, 1};
}

// Each action of the table, and one that backs up twice with a deletion
// between: the first backup's tidy-up is still unflushed when the second
// one is cut off.
std::vector<Action> powerCutActions() {
    std::vector<Action> out = actions();
    Action twice;
    for (const Action& a : out) {
        if (a.name == "BackupOverOlderCopies") twice = a;
    }
    Action deletion;
    for (const Action& a : out) {
        if (a.name == "DeleteFirstOfTwoEvents") deletion = a;
    }
    twice.name = "BackupDeleteBackup";
    const Action backup = twice;
    twice.act = [backup, deletion](Rig& r) {
        backup.act(r);
        deletion.prepare(r);
        deletion.act(r);
        backup.prepare(r);
        backup.act(r);
    };
    for (const std::string& name : deletion.touches) twice.touches.insert(name);
    twice.after = [](Rig&, bool) {};
    out.push_back(twice);
    return out;
}

struct Counts {
    std::size_t states = 0;
    std::size_t recoveryStates = 0;
};

class PowerCut : public ::testing::TestWithParam<Action> {
protected:
    // Recovers the files as they are, recording what the recovery changes;
    // true when they are as before or after a transaction.
    bool recoversToAState(const Action& a, const fs::path& data, const fs::path& disk,
                          std::vector<platform::Change>* changes) {
        Rig next(a.today, data, disk);
        next.t.faults.flushToDisk = false;
        if (changes != nullptr)
            next.t.faults.onChangeMade = [&](const platform::Change& c) { changes->push_back(powercut::onDisk(c)); };
        next.start();
        next.t.faults.onChangeMade = nullptr;
        EXPECT_FALSE(next.abandoned) << "the recovery failed";
        const Files now = next.files();
        bool between = false;
        for (const Files& state : states_) between |= sameFiles(state, now);
        EXPECT_TRUE(between) << "not as before the action, nor as after one of its transactions: "
                             << sameFiles(states_.front(), now).message()
                             << "; after it: " << sameFiles(states_.back(), now).message();
        EXPECT_TRUE(linksWhole(data));
        return between && !next.abandoned;
    }

    // Runs the action undisturbed, keeping the files after each of its
    // transactions (states_) and where it started (start_); the changes it
    // made.
    std::vector<platform::Change> recordClean(const Action& a, Rig& clean) {
        // The model decides what each flush kept; the disk need not be waited for.
        clean.t.faults.flushToDisk = false;
        a.prepare(clean);
        states_ = {clean.files()};
        start_ = powercut::treeOf({clean.t.dir.path(), clean.disk.path()});
        std::vector<platform::Change> changes;
        clean.t.files.onCommit = [&] { states_.push_back(clean.files()); };
        clean.t.faults.onChangeMade = [&](const platform::Change& c) { changes.push_back(powercut::onDisk(c)); };
        a.act(clean);
        clean.t.files.onCommit = nullptr;
        clean.t.faults.onChangeMade = nullptr;
        EXPECT_FALSE(clean.abandoned) << (clean.dialogs.shown.empty() ? "" : clean.dialogs.shown.back().text);
        EXPECT_FALSE(changes.empty());
        return changes;
    }

    // At each cut of `changes` (made from `start` in `data` and `disk`),
    // every state the disk may be left in recovers to a state of states_,
    // and so does each state a cut of that recovery leaves.
    Counts everyCutRecovers(const Action& a, const Tree& start, const std::vector<platform::Change>& changes,
                            const fs::path& data, const fs::path& disk) {
        const Sweep limits = sweep();
        Counts counts;
        Model model(start);
        for (std::size_t cut = 0; cut <= changes.size(); ++cut) {
            if (cut > 0) model.apply(changes[cut - 1]);
            std::size_t recoveriesCut = 0;
            for (const Tree& state : model.crashStates(limits.bounds)) {
                SCOPED_TRACE("cut after change " + std::to_string(cut) + " of " + std::to_string(changes.size()));
                ++counts.states;
                powercut::materialise(state);
                std::vector<platform::Change> recovery;
                if (!recoversToAState(a, data, disk, &recovery)) return counts;
                if (recovery.empty() || recoveriesCut >= limits.recoveriesCut) continue;
                ++recoveriesCut;
                // The same state, with the recovery cut off at each of its changes.
                Model again(state);
                for (std::size_t second = 1; second <= recovery.size(); ++second) {
                    again.apply(recovery[second - 1]);
                    for (const Tree& left : again.crashStates(limits.recoveryBounds)) {
                        SCOPED_TRACE("and the recovery after its change " + std::to_string(second));
                        ++counts.recoveryStates;
                        powercut::materialise(left);
                        if (!recoversToAState(a, data, disk, nullptr)) return counts;
                    }
                }
            }
        }
        return counts;
    }

    std::vector<Files> states_;
    Tree start_;
};

TEST_P(PowerCut, EveryStateAPowerCutMayLeaveRecoversToBeforeOrAfter) {
    const Action& a = GetParam();
    Rig clean(a.today, a.files);
    const std::vector<platform::Change> changes = recordClean(a, clean);
    ASSERT_FALSE(HasFatalFailure());
    const Counts counts = everyCutRecovers(a, start_, changes, clean.t.dir.path(), clean.disk.path());
    std::cout << a.name << ": " << changes.size() << " changes, " << counts.states << " crash states, "
              << counts.recoveryStates << " states of a cut recovery\n";
}

// The flush of the commit record fails (EIO), though the record may reach
// the disk yet: the unit cuts it off, and flushes that, before it puts the
// files back, and a cut anywhere on the way, or in the recovery after,
// still leaves the files as before or after. Where the disk refuses that
// flush too, nothing is put back in the run: the clerk is told that the next
// start will, and nothing more changes before.
class FailedFlushPowerCut : public PowerCut {};

TEST_P(FailedFlushPowerCut, OfTheCommitIsTrustedNoFurther) {
    const Action& a = GetParam();
    Rig clean(a.today, a.files);
    const std::vector<platform::Change> changes = recordClean(a, clean);
    ASSERT_FALSE(HasFatalFailure());
    // The flush of the first commit record: the first of the journal after
    // a write past its body.
    int recordFlush = 0;
    bool recordWritten = false;
    for (std::size_t i = 0; i < changes.size() && recordFlush == 0; ++i) {
        const platform::Change& c = changes[i];
        if (c.path.filename() != "TALVERO.JNL") continue;
        if (c.kind == platform::Change::Kind::Write && c.offset > 0) recordWritten = true;
        if (c.kind == platform::Change::Kind::Sync && recordWritten) recordFlush = static_cast<int>(i) + 1;
    }
    ASSERT_GT(recordFlush, 0);
    for (const bool undoRefused : {false, true}) {
        SCOPED_TRACE(undoRefused ? "and the flush of its undoing" : "the flush alone");
        Rig faulty(a.today, a.files);
        a.prepare(faulty);
        faulty.t.faults.flushToDisk = false;
        const Tree start = powercut::treeOf({faulty.t.dir.path(), faulty.disk.path()});
        std::vector<platform::Change> made;
        faulty.t.faults.onChangeMade = [&](const platform::Change& c) { made.push_back(powercut::onDisk(c)); };
        faulty.t.faults.failAtChange(recordFlush, platform::kDeviceIoError);
        // The undoing: the journal opened, cut to its body, flushed.
        if (undoRefused) faulty.t.faults.failAtChange(recordFlush + 3, platform::kDeviceIoError);
        a.act(faulty);
        faulty.t.faults.onChangeMade = nullptr;
        ASSERT_TRUE(faulty.abandoned);
        if (undoRefused) {
            EXPECT_EQ(faulty.dialogs.shown.back().text,
                      "The disk did not confirm the last change.  The data files will be put back as they were when "
                      "the program starts next; nothing more will be changed until then.  Contact Technical "
                      "Support.");
            EXPECT_EQ(failureCode([&] { faulty.t.files.begin(); }), platform::kCommitUnsure);
        } else {
            EXPECT_TRUE(sameFiles(states_.front(), faulty.files())) << "put back in the run";
        }
        everyCutRecovers(a, start, made, faulty.t.dir.path(), faulty.disk.path());
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWritingAction, PowerCut, ::testing::ValuesIn(powerCutActions()),
                         [](const ::testing::TestParamInfo<Action>& info) { return info.param.name; });
// Each action alone: what follows a failure in a sequence of them is not one of its states.
INSTANTIATE_TEST_SUITE_P(EveryWritingAction, FailedFlushPowerCut, ::testing::ValuesIn(actions()),
                         [](const ::testing::TestParamInfo<Action>& info) { return info.param.name; });

}  // namespace
