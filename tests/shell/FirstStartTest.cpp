// A data directory as a newcomer finds it: empty, or a set that lost its
// property list.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/MainMenu.h"
#include "shell/Shell.h"
#include "support/TestApp.h"

namespace {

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

    std::vector<std::string> dirEntries() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(t.dir.path()))
            out.push_back(e.path().filename().string());
        return out;
    }
};

// The three screens that read the property list, each as the clerk reaches it.
struct Road {
    const char* name;
    std::function<void(App&)> go;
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
    t.writeFile("BOOKING.DAT", std::string(63, 'x'));
    for (const Road& road : kRoads) {
        SCOPED_TRACE(road.name);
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

// What an exit leaves in a new directory (the purge looks at EVENT.DAT)
// holds no data: the next start still asks.
TEST_F(FirstStart, EmptyRecordFilesAreNoDataAndTheNextStartAsks) {
    t.dialogs.expect("Click OK to Exit", "CONFIRM EXIT", true);
    t.act([&] { mnuExit_Click(app); });
    t.writeFile("BOOKING.DAT", "");
    t.dialogs.expect(create, "CONFIRM CREATE", false);
    t.act([&] { mnuEtProps_Click(app); });
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_FALSE(t.exists("PROPARAY.DAT"));
}

TEST_F(FirstStart, AnExistingPropertyListIsUsedWithoutAQuestion) {
    t.writeFile("proparay.dat", "");
    t.act([&] { mnuEtProps_Click(app); });
    EXPECT_TRUE(t.dialogs.shown().empty());
    EXPECT_TRUE(t.desktop.isFront(app.propertyListScreen));
}

}  // namespace
