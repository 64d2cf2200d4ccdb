/*
 * Drives the property list screen as a clerk would, filling its box, selecting entries and firing
 * the handlers of its buttons and menu, then checks the list, the captions, the change flag and
 * the bytes of PROPARAY.DAT. The data files have to be written before editProperties opens the
 * screen, which is when the list is read. An expected dialog is announced with its answer before
 * the action that raises it, and done() is checked afterwards. Tests that loop over cases build a
 * new TestApp for each, so no list or flag carries over.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "screens/PropertyListScreen.h"
#include "support/RecordFixtures.h"
#include "support/TestApp.h"

namespace {

using fixture::pad;
using fixture::propFile;

struct PropertyScreen : ::testing::Test {
    TestApp t;
    // Refers into t, so t has to be declared first.
    PropertyListScreen& f = t.app.propertyListScreen;

    void open(const std::string& propertyFile) {
        t.writeFile("PROPARAY.DAT", propertyFile);
        t.act([&] { editProperties(t.app); });
    }
    // Goes through the box and the button's handler, so the checks on a name run here too.
    void add(const std::string& name) {
        f.newProperty.setText(name);
        t.act(f.cmdAdd.onClick);
    }
    void removeAt(int index) {
        f.properties.setSelectedIndex(index);
        t.act(f.cmdRemove.onClick);
    }
    // Gives the names just as the list holds them: padded to 20 when read from the file, unpadded
    // when typed since.
    std::vector<std::string> entries() const {
        std::vector<std::string> out;
        for (int i = 0; i < f.properties.count(); ++i) out.push_back(f.properties.item(i));
        return out;
    }
};

TEST_F(PropertyScreen, NamesThatReadAsNonZeroNumbersAreRefused) {
    struct Case {
        const char* name;
        bool refused;
    };
    // The whole part of a leading number decides: 1.5, 2.5 and -1 are refused, while 0, .4 and 0.5
    // pass, as does a name with no number in front.
    const Case cases[] = {
        {"2nd floor", true},  {"3 phones", true}, {"1.5 m", true},        {"2.5", true},    {"-1 spare", true},
        {"Projector", false}, {"0", false},       {".4 m screen", false}, {"0.5 m", false}, {" 0 phones", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp fresh;
        PropertyListScreen& form = fresh.app.propertyListScreen;
        fresh.writeFile("PROPARAY.DAT", "");
        fresh.act([&] { editProperties(fresh.app); });
        if (c.refused) fresh.dialogs.expect("Property can not be a numeric", "WARNING", true);
        form.newProperty.setText(c.name);
        fresh.act(form.cmdAdd.onClick);
        EXPECT_TRUE(fresh.dialogs.done());
        if (c.refused) {
            EXPECT_EQ(form.properties.count(), 0);
            // A refused name stays in the box, where it can be corrected, while an accepted one
            // clears it.
            EXPECT_EQ(form.newProperty.text(), c.name);
            EXPECT_FALSE(fresh.app.rooms.propertyListChanged);
        } else {
            ASSERT_EQ(form.properties.count(), 1);
            EXPECT_EQ(form.properties.item(0), c.name);
            EXPECT_EQ(form.newProperty.text(), "");
            EXPECT_EQ(form.lblProp.caption, " 1");
            EXPECT_TRUE(fresh.app.rooms.propertyListChanged);
        }
    }
}

// A quotation mark would end the name early when the list is read back, a
// line end (typed as the symbol of CR or LF) would split it in two and an
// end-of-file mark (Ctrl-Z) would end the file there.
TEST(PropertyNames, ANameTheFileCouldNotGiveBackIsRefused) {
    const std::string quote = "Property can not contain a quotation mark";
    const std::string ends = "Property can not contain a line end or end-of-file symbol";
    const std::pair<std::string, std::string> cases[] = {
        {"Screen 15\" wide", quote}, {"Mic\r", ends}, {"Pin\nboard", ends}, {"TV\x1a", ends}};
    for (const auto& [name, refusal] : cases) {
        SCOPED_TRACE(name);
        TestApp t;
        PropertyListScreen& f = t.app.propertyListScreen;
        t.writeFile("PROPARAY.DAT", "");
        t.act([&] { editProperties(t.app); });
        t.dialogs.expect(refusal, "WARNING", true);
        f.newProperty.setText(name);
        t.act(f.cmdAdd.onClick);
        EXPECT_TRUE(t.dialogs.done());
        EXPECT_EQ(f.properties.count(), 0);
        EXPECT_EQ(f.newProperty.text(), name);
        EXPECT_FALSE(t.app.rooms.propertyListChanged);
    }
}

TEST_F(PropertyScreen, SavingProjectorWritesOneQuotedLineAndReadsBack) {
    open("");
    EXPECT_EQ(f.properties.count(), 0);
    EXPECT_EQ(f.lblProp.caption, " 0");
    EXPECT_EQ(f.lblSaved.caption, "");
    EXPECT_TRUE(t.desktop.isFront(f));

    add("Projector");
    t.act(f.cmdSave.onClick);
    // The 9 letters of Projector and 11 blanks fill the 20 places between the quotation marks.
    EXPECT_EQ(t.fileBytes("PROPARAY.DAT"), "\"Projector           \"\r\n");
    EXPECT_EQ(f.lblSaved.caption, "LIST SAVED");
    // Saving takes the change flag down, so that leaving has nothing to ask about, and marks a
    // backup as due.
    EXPECT_FALSE(t.app.rooms.propertyListChanged);
    EXPECT_TRUE(t.app.shared.backupDue);

    t.act([&] { editProperties(t.app); });
    EXPECT_EQ(entries(), std::vector<std::string>{"Projector           "});
    EXPECT_EQ(f.lblProp.caption, " 1");
}

TEST_F(PropertyScreen, ListIsSortedKeepsDuplicatesAndCutsLongNamesOnSave) {
    open("");
    add("Screen");
    add("Phone");
    add("Phone");
    add("Conference telephone");  // 20 characters
    // Has 26 characters; the list shows them all until the save cuts the name to its first 20.
    add("Audio visual equipment kit");
    EXPECT_EQ(entries(), (std::vector<std::string>{"Audio visual equipment kit", "Conference telephone", "Phone",
                                                   "Phone", "Screen"}));
    t.act(f.cmdSave.onClick);
    EXPECT_EQ(t.fileBytes("PROPARAY.DAT"),
              "\"Audio visual equipme\"\r\n"
              "\"Conference telephone\"\r\n"
              "\"Phone               \"\r\n"
              "\"Phone               \"\r\n"
              "\"Screen              \"\r\n");
    t.act([&] { editProperties(t.app); });
    EXPECT_EQ(f.properties.item(0), "Audio visual equipme");
    EXPECT_EQ(f.lblProp.caption, " 5");
}

TEST_F(PropertyScreen, PropertyInUseInAnyFieldOfAnyRoomIsNotRemoved) {
    // A room has five property fields, and the name has to block the removal from whichever one
    // holds it.
    for (int field = 0; field < 5; ++field) {
        SCOPED_TRACE(field + 1);
        std::vector<std::string> props(5);
        props[static_cast<std::size_t>(field)] = "Phone";
        TestApp fresh;
        PropertyListScreen& form = fresh.app.propertyListScreen;
        fresh.writeFile("PROPARAY.DAT", propFile({"Phone", "Screen"}));
        // The free record in front puts R2 into record 2, so the search must not stop at a blank
        // record.
        fresh.writeFile("ROOMDSCR.DAT", fixture::freeRoom() + fixture::room("R2", "10", props));
        fresh.act([&] { editProperties(fresh.app); });

        fresh.dialogs.expect("Can't delete property.  Assigned to Room #R2        ", "WARNING", true);
        form.properties.setSelectedIndex(0);
        fresh.act(form.cmdRemove.onClick);
        EXPECT_TRUE(fresh.dialogs.done());
        EXPECT_EQ(form.properties.count(), 2);
        EXPECT_FALSE(fresh.app.rooms.propertyListChanged);
    }
}

TEST_F(PropertyScreen, RemoveTakesOnlyTheSelectedUnusedEntry) {
    t.writeFile("ROOMDSCR.DAT", fixture::room("R1", "10", {"Phone"}));
    open(propFile({"Phone", "Screen", "TV"}));
    // With -1 nothing is selected, and the button must change neither the list nor the flag.
    f.properties.setSelectedIndex(-1);
    t.act(f.cmdRemove.onClick);
    EXPECT_EQ(f.properties.count(), 3);
    EXPECT_FALSE(t.app.rooms.propertyListChanged);

    removeAt(1);
    EXPECT_EQ(entries(), (std::vector<std::string>{pad("Phone", 20), pad("TV", 20)}));
    EXPECT_EQ(f.lblProp.caption, " 2");
    EXPECT_TRUE(t.app.rooms.propertyListChanged);
}

TEST_F(PropertyScreen, EmptiedListIsNotSavedAndLeavingAsksNothing) {
    const std::string old = propFile({"Old"});
    open(old);
    removeAt(0);
    EXPECT_EQ(f.properties.count(), 0);
    // Removing the last name leaves the flag down, unlike a removal that leaves other names
    // behind. An empty list can not be saved either, so the file keeps its old name.
    EXPECT_FALSE(t.app.rooms.propertyListChanged);

    t.dialogs.expect("There is no list to save.", "", true);
    t.act(f.cmdSave.onClick);
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_EQ(t.fileBytes("PROPARAY.DAT"), old);

    t.act(f.menu[0].action);  // EXIT: no question
    EXPECT_TRUE(t.desktop.isFront(t.app.openingScreen));
    EXPECT_EQ(t.fileBytes("PROPARAY.DAT"), old);
}

TEST_F(PropertyScreen, AddThenExitWithCancelDropsTheName) {
    const std::string old = propFile({"Phone"});
    open(old);
    add("Projector");
    // The last argument is the clerk's answer: false is Cancel here, true is OK in the next test.
    t.dialogs.expect("Property list not saved. Click OK to save", "WARNING", false);
    t.act(f.menu[0].action);
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_EQ(t.fileBytes("PROPARAY.DAT"), old);
    EXPECT_TRUE(t.desktop.isFront(t.app.openingScreen));

    t.act(f.menu[0].action);  // asked once only
    t.act([&] { editProperties(t.app); });
    // Reopening reads the file again, which Projector never reached, so the unsaved name is gone.
    EXPECT_EQ(entries(), std::vector<std::string>{pad("Phone", 20)});
}

TEST_F(PropertyScreen, AddThenExitWithOkSaves) {
    open(propFile({"Phone"}));
    add("Projector");
    t.dialogs.expect("Property list not saved. Click OK to save", "WARNING", true);
    t.act(f.menu[0].action);
    EXPECT_TRUE(t.dialogs.done());
    EXPECT_EQ(t.fileBytes("PROPARAY.DAT"), propFile({"Phone", "Projector"}));
    EXPECT_TRUE(t.desktop.isFront(t.app.openingScreen));
}

}  // namespace
