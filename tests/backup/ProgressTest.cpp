// What the screen says while a copy is written to the disk: the five files
// of a backup, a restore or confirmRestoreFromSafetyCopy are written together at the commit,
// so the screen says that, not the text of a file read earlier.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "backup/DriveFixture.h"
#include "shell/MainMenu.h"
#include "store/SafetyCopy.h"
#include "ui/EventLoop.h"
#include "ui/QueueTerminal.h"

namespace {

struct Progress : drive::DriveTest {
    ui::QueueTerminal term;
    ui::EventLoop loop{t.desktop, term};
    // The text on the screen, at that row and columns, at every change of
    // the disk (a slowed disk: each change waits on its flush).
    std::set<std::string> whileWriting;
    void watch(int row, int col, int width) {
        t.faults.onChange = [=, this](const std::string&) { whileWriting.insert(term.last.text(row, col, width)); };
    }
};

TEST_F(Progress, BackupAndRestoreSayTheyWriteWhileTheyWrite) {
    const auto data = drive::dataSet();
    writeData(data);
    t.desktop.show(app.backupScreen);
    app.backupScreen.txtDrive.setText("a");
    watch(ui::kClientTop + 17, 23, 29);
    t.act(app.backupScreen.cmdCopy.onClick);
    EXPECT_EQ(whileWriting, std::set<std::string>{"Writing the copies...        "});
    EXPECT_EQ(app.backupScreen.txtMsg.text(), "     Backup Completed");

    whileWriting.clear();
    t.desktop.show(app.restoreScreen);
    app.restoreScreen.txtDrive.setText("a");
    watch(ui::kClientTop + 19, 21, 31);
    t.act(app.restoreScreen.cmdCopy.onClick);
    EXPECT_EQ(whileWriting, std::set<std::string>{"Writing the data files...      "});
    EXPECT_EQ(app.restoreScreen.txtMsg.text(), "     Restore Completed");
    expectHardDrive(data);
}

TEST_F(Progress, RestHardSaysSoAtTheFootOfTheScreenWhileItWrites) {
    const auto data = drive::dataSet();
    for (const auto& [name, bytes] : data) t.writeFile(name.substr(0, name.size() - 3) + "TMP", bytes);
    t.writeFile("EVENT.DAT", "changed since");
    watch(ui::kScreenRows - 1, 0, static_cast<int>(kRestoringFromCopy.size()));
    t.dialogs.expect("You are restoring all data files from temporary backup on the hard drive." +
                         std::string(28, ' ') + "Click OK to continue.",
                     "CONFIRM BACK-UP", true);
    t.act([&] { mnuRestHard_Click(app); });
    EXPECT_EQ(whileWriting, std::set<std::string>{kRestoringFromCopy});
    EXPECT_EQ(t.desktop.status, "");
    expectHardDrive(data);
}

}  // namespace
