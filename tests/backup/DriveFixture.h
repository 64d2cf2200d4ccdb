/*
 * Builds a consistent set of data files and gives a test an app whose drives a and b are temporary
 * directories. A test writes the set to the data directory, runs a copy through the backup or
 * restore screen, then compares the bytes on the hard drive or the disk with a map of file names
 * to contents. When the same map serves for writing and checking, a byte changed on the way shows
 * up as a mismatch.
 */
#pragma once
// A test app with two drive directories and a set of five data files.
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "backup/Fixture.h"
#include "platform/Dialogs.h"
#include "shell/App.h"
#include "support/TestApp.h"

namespace drive {

inline const std::array<std::string, 5> kFiles{"EVENT.DAT", "BOOKING.DAT", "ROOMSCHD.DAT", "ROOMDSCR.DAT",
                                               "PROPARAY.DAT"};

// Five data files with a free record or two and a byte above 127.
inline std::map<std::string, std::string> dataSet() {
    using namespace fixture;
    // The records refer to each other by number, counted from 1, so they have to change together.
    // JONES is booking 2 with first event 3, because event record 2 is free; event 3 in turn names
    // booking 2 and schedule 2, whose slots booking 2 holds.
    return {
        {"EVENT.DAT", join({event({1, 0, 1, "101", "19950620", "09:00a", "10:00a", 1}), freeEvent(),
                            event({2, 0, 2, "B-2", "19950621", "01:30p", "03:00p", 1})})},
        {"BOOKING.DAT", join({booking({"SMITH", "JB", 1, 1, "caf\x82 order"}), booking({"JONES", "AK", 3, 1})})},
        {"ROOMSCHD.DAT", join({schedule("101", "19950620", {{"09:00a", "10:00a", 1}}),
                               schedule("B-2", "19950621", {{"01:30p", "03:00p", 2}})})},
        {"ROOMDSCR.DAT",
         join({room("101", "12", {"Projector"}), room("", ""), room("B-2", "40", {"Projector", "Whiteboard"})})},
        {"PROPARAY.DAT", propertyLine("Projector") + propertyLine("Whiteboard") + propertyLine("Coffee machine")},
    };
}

// Answers every message box through a function, so a test can act at the
// moment a box is up (insert the disk, arm the next fault).
class HookDialogs : public platform::Dialogs {
public:
    std::function<bool(const std::string& text, const std::string& title)> onMessage;
    bool message(const std::string& text, const std::string& title, bool) override {
        // An unset hook turns the box into a test failure, but not a fatal one: the code under
        // test gets false as its answer and runs on.
        if (!onMessage) {
            ADD_FAILURE() << "unexpected message box: " << text;
            return false;
        }
        return onMessage(text, title);
    }
    std::string input(const std::string& prompt) override {
        ADD_FAILURE() << "unexpected input box: " << prompt;
        return "";
    }
};

struct DriveTest : ::testing::Test {
    TestApp t;
    // Refers to the app inside t, so t has to be declared first: members are initialized in order
    // of declaration.
    App& app = t.app;
    TempDir diskA;
    TempDir diskB;

    void SetUp() override {
        t.files.setDrive('a', diskA.path());
        t.files.setDrive('b', diskB.path());
    }
    void writeData(const std::map<std::string, std::string>& files) const {
        for (const auto& [name, bytes] : files) t.writeFile(name, bytes);
    }
    void expectHardDrive(const std::map<std::string, std::string>& files) const {
        for (const auto& [name, bytes] : files) EXPECT_EQ(t.fileBytes(name), bytes) << name;
    }
    void expectDisk(const std::filesystem::path& disk, const std::map<std::string, std::string>& files) const {
        // The existence check gives a missing file a failure of its own, apart from wrong bytes.
        // Files on the disk that the map does not name are not looked at.
        for (const auto& [name, bytes] : files) {
            EXPECT_TRUE(std::filesystem::exists(disk / name)) << name;
            EXPECT_EQ(readBytes(disk / name), bytes) << name;
        }
    }
    void backUp(const std::string& driveText) {
        app.backupScreen.txtDrive.setText(driveText);
        t.act([&] { app.backupScreen.cmdCopy.onClick(); });
    }
    void restore(const std::string& driveText) {
        app.restoreScreen.txtDrive.setText(driveText);
        t.act([&] { app.restoreScreen.cmdCopy.onClick(); });
    }
};

}  // namespace drive
