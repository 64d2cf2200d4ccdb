// A data directory as a newcomer finds it: empty, or a set that lost its
// property list.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/MainMenu.h"
#include "shell/Shell.h"
#include "support/TestApp.h"

namespace {

// The names in a directory, sorted.
std::vector<std::string> entriesOf(const std::filesystem::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

struct FirstStart : ::testing::Test {
    TestApp t;
    App& app = t.app;
    // The question names the folder it would fill on a line of its own.
    const std::string create =
        "This directory holds no Talvero data files.  Create them here?\r\n" + t.dir.path().string();
    void SetUp() override {
        Mdir001_Load(app);
        // Nobody waits on a person while holding the data files.
        t.dialogs.onShow = [&] { EXPECT_EQ(t.files.lockHeld(), platform::LockMode::None); };
    }

    std::vector<std::string> dirEntries() const { return entriesOf(t.dir.path()); }
};

// The three screens that read the property list, each as the clerk reaches it.
struct Road {
    const char* name;
    std::function<void(App&)> go;
    // The table outlives the tests and each test has its own App, so the screen is looked up when
    // needed instead of being stored.
    std::function<ui::Form&(App&)> screen;
};
const Road kRoads[] = {
    {"editProperties", mnuEtProps_Click, [](App& a) -> ui::Form& { return a.propertyListScreen; }},
    {"setUpRooms", mnuStRoom_Click, [](App& a) -> ui::Form& { return a.roomSetupScreen; }},
    {"ENTER", cmdEnter_Click, [](App& a) -> ui::Form& { return a.bookingScreen; }},
};

TEST_F(FirstStart, OkMakesAnEmptyPropertyListAndOpensTheScreen) {
    for (const Road& road : kRoads) {
        SCOPED_TRACE(road.name);
        std::filesystem::remove(t.dir.path() / "PROPARAY.DAT");
        std::filesystem::remove(t.dir.path() / "BOOKING.DAT");
        t.dialogs.expect(create, "CONFIRM CREATE", true, Buttons::OkCancel);
        if (&road.screen(app) == &app.roomSetupScreen) t.dialogs.expectInput("Enter room Number", "");
        t.act([&] { road.go(app); });
        EXPECT_TRUE(t.dialogs.done());
        EXPECT_TRUE(t.desktop.isFront(road.screen(app)));
        EXPECT_TRUE(t.exists("PROPARAY.DAT"));
        EXPECT_EQ(t.fileBytes("PROPARAY.DAT"), "");
    }
}

TEST_F(FirstStart, CancelLeavesTheDirectoryEmpty) {
    for (const Road& road : kRoads) {
        SCOPED_TRACE(road.name);
        t.dialogs.expect(create, "CONFIRM CREATE", false, Buttons::OkCancel);
        t.act([&] { road.go(app); });
        EXPECT_TRUE(t.dialogs.done());
        EXPECT_TRUE(t.desktop.isFront(app.openingScreen));
        EXPECT_EQ(dirEntries(), std::vector<std::string>{});
    }
}

TEST_F(FirstStart, ASetWithoutItsPropertyListIsToldWhatToDoAndNothingIsMade) {
    // The content is what makes this a data set. An empty BOOKING.DAT would bring the offer to
    // create files instead.
    t.writeFile("BOOKING.DAT", std::string(63, 'x'));
    for (const Road& road : kRoads) {
        SCOPED_TRACE(road.name);
        // The box has only an OK button, so the user is told what to do but cannot create the list
        // from here.
        t.dialogs.expect(
            "PROPARAY.DAT, the property list, is missing from this directory.  Restore it from a "
            "backup (OPTIONS, restFloppy), or create it empty with the command: talvero init",
            "WARNING", true, Buttons::Ok);
        t.act([&] { road.go(app); });
        EXPECT_TRUE(t.dialogs.done());
        EXPECT_TRUE(t.desktop.isFront(app.openingScreen));
        EXPECT_EQ(dirEntries(), std::vector<std::string>{"BOOKING.DAT"});
    }
}

// An exit makes no file where there is no data yet: not the events' file
// that the purge at exit looks into, nor the lock's.
TEST_F(FirstStart, AnExitLeavesADirectoryWithoutDataAsItIs) {
    const std::vector<std::vector<std::string>> contents = {{}, {"TALVERO.LCK"}, {"BOOKING.DAT", "EVENT.DAT"}};
    for (const auto& names : contents) {
        TestApp run;
        for (const std::string& name : names) run.writeFile(name, "");
        Mdir001_Load(run.app);
        run.dialogs.expect("Click OK to Exit", "CONFIRM EXIT", true);
        run.act([&] { mnuExit_Click(run.app); });
        EXPECT_TRUE(run.dialogs.done());
        EXPECT_TRUE(run.desktop.quitRequested);
        EXPECT_EQ(entriesOf(run.dir.path()), names);
    }
}

// Empty record files (the first look at one makes it) are no data: the
// screens still ask.
TEST_F(FirstStart, EmptyRecordFilesAreNoDataAndTheScreensAsk) {
    t.writeFile("BOOKING.DAT", "");
    t.writeFile("EVENT.DAT", "");
    t.dialogs.expect(create, "CONFIRM CREATE", false);
    t.act([&] { mnuEtProps_Click(app); });
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_FALSE(t.exists("PROPARAY.DAT"));
}

TEST_F(FirstStart, AnExistingPropertyListIsUsedWithoutAQuestion) {
    // The name is written in lower case and still found, so the lookup ignores case. Being empty
    // does not make the list count as missing.
    t.writeFile("proparay.dat", "");
    t.act([&] { mnuEtProps_Click(app); });
    EXPECT_TRUE(t.dialogs.shown().empty());
    EXPECT_TRUE(t.desktop.isFront(app.propertyListScreen));
}

}  // namespace
