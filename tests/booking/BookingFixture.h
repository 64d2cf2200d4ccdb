#pragma once
// The booking tests: the shared record fixtures and a driver that works
// the EVENT BOOKING screen the way a clerk does.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "booking/Booking.h"
#include "shell/App.h"
#include "store/Channels.h"
#include "support/RecordFixtures.h"
#include "support/TestApp.h"

namespace bk {

using fixture::booking;
using fixture::event;
using fixture::freeBooking;
using fixture::freeEvent;
using fixture::freeSchedule;
using fixture::pad;
using fixture::propFile;
using fixture::room;
using fixture::schedule;
using fixture::span;

// The rooms most tests book: 101 seats 10 with a projector, 102 seats 20.
inline std::string standardRooms() { return room("101", "10", {"Projector"}) + room("102", "20", {"Whiteboard"}); }

// Every field has an initializer so designated initializers may leave any out.
struct Request {
    std::string name = "SMITH";
    std::string inits = "JB";
    std::string phone = "555-1234";
    std::string notes{};
    std::string seats = "8";
    std::string date = "19950620";
    std::string start = "09:00a";
    std::string end = "10:00a";
    std::string duration{};
};

// The booking screen over a fresh data directory (today 14 June 1995), or
// over a directory and with dialogs of the test's own (another clerk's).
struct Screen {
    Screen() = default;
    Screen(platform::Dialogs* answering, const std::filesystem::path& dataDir) : t("06-14-1995", answering, dataDir) {}

    TestApp t;
    App& app = t.app;
    BookingScreen& f = t.app.bookingScreen;

    void open(const std::string& rooms = standardRooms(),
              const std::string& propertyFile = propFile({"Projector", "Whiteboard"})) {
        t.writeFile("ROOMDSCR.DAT", rooms);
        t.writeFile("PROPARAY.DAT", propertyFile);
        t.act([&] { setUpBookingScreen(app); });
    }

    void click(ui::Button& button) { t.act(button.onClick); }

    // Picks the entry of a combo box as a click in its drop-down does.
    void pick(ui::ComboBox& combo, const std::string& entry) {
        for (int i = 0; i < combo.count(); ++i) {
            if (combo.item(i) == entry) {
                t.act([&] { combo.pick(i); });
                return;
            }
        }
        ADD_FAILURE() << "no entry '" << entry << "' in " << combo.name;
    }

    // SELECT PROPERTY with the entry of that name (names of 20 characters
    // or more as they stand).
    void requireProperty(const std::string& name) {
        pick(f.comListPropBk, name.size() >= 20 ? name : pad(name, 20));
        click(f.cmdSelProp);
    }

    void fill(const Request& r) {
        f.txtContactBk.setText(r.name);
        f.txtInitsBk.setText(r.inits);
        f.txtPhoneNoBk.setText(r.phone);
        f.txtNotesBk.setText(r.notes);
        f.txtRmSizeBk.setText(r.seats);
        f.txtDateBk.setText(r.date);
        pick(f.comListTimeBk, r.start);
        pick(f.comListEtimeBk, r.end.empty() ? "      " : r.end);
        pick(f.comListDurBk, r.duration.empty() ? "     " : r.duration);
    }

    // Fills the screen, finds a room and saves.
    void book(const Request& r) {
        fill(r);
        click(f.cmdFindBk);
        ASSERT_EQ(f.txtComment.text(), "A room HAS been found");
        click(f.cmdSaveBk);
    }

    void bookOk(const Request& r) {
        book(r);
        EXPECT_EQ(f.txtComment.text(), "THE RESERVATION IS MADE.");
    }

    // DELETE EVENT for the event keyed by the screen, answering OK; then
    // the warning, when one is expected.
    void deleteEvent(const std::string& roomNo, const std::string& date, const std::string& name,
                     const std::string& inits, const std::string& start, const std::string& warning = "") {
        f.txtRmNoBk.setText(roomNo);
        f.txtDateBk.setText(date);
        f.txtContactBk.setText(name);
        f.txtInitsBk.setText(inits);
        pick(f.comListTimeBk, start);
        t.dialogs.expect("You are deleting an event", "CONFIRM DELETE", true);
        if (!warning.empty()) t.dialogs.expect(warning, "WARNING", true);
        click(f.cmdDelEv);
    }

    std::vector<std::string> items(const ui::ItemList& list) const {
        std::vector<std::string> out;
        for (int i = 0; i < list.count(); ++i) out.push_back(list.item(i));
        return out;
    }

    // The bytes of every data file and safety copy, to show that nothing changed.
    std::map<std::string, std::string> allFiles() const {
        std::map<std::string, std::string> out;
        for (const char* base : {"BOOKING", "EVENT", "ROOMSCHD", "ROOMDSCR", "PROPARAY"}) {
            for (const char* ext : {".DAT", ".TMP"}) {
                const std::string name = std::string(base) + ext;
                out[name] = t.exists(name) ? t.fileBytes(name) : "<missing>";
            }
        }
        return out;
    }
};

struct BookingScreenTest : ::testing::Test, Screen {};

// SMITH JB (booking 1) with 995 events, one a day from 20 June 1995 on, in
// room 101 from 09:00a to 10:00a; `dates` has a 996th day after them.
struct FullBooking {
    std::string bookings;
    std::string events;
    std::string schedules;
    std::vector<std::string> dates;

    void write(const TestApp& t) const {
        t.writeFile("BOOKING.DAT", bookings);
        t.writeFile("EVENT.DAT", events);
        t.writeFile("ROOMSCHD.DAT", schedules);
    }
    // The session made those events: the next save for SMITH extends them.
    void madeInThisRun(App& app) const {
        BookingState& b = app.booking;
        b.lastContact = "SMITH";
        b.lastDate = dates[994];
        b.lastRoom = "101       ";
        b.madeBookingRec = 1;
        b.madeBooking = BookingRecord::decode(bookings.substr(0, kBookingRecordLength));
        app.booking.currentBookingRec = 1;
        b.madeEventCount = 995;
        b.lastEventRec = 995;
    }
};

inline FullBooking fullBooking() {
    FullBooking out;
    out.bookings = booking("SMITH", "JB", "", "19950614", "555-1234", 1, 995);
    const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int y = 1995, m = 6, d = 20;
    auto twoDigits = [](int n) {
        return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
    };
    for (int k = 1; k <= 996; ++k) {
        out.dates.push_back(std::to_string(y) + twoDigits(m) + twoDigits(d));
        const int monthDays = days[m - 1] + (m == 2 && y % 4 == 0 ? 1 : 0);
        if (++d > monthDays) {
            d = 1;
            if (++m > 12) m = 1, ++y;
        }
    }
    for (int k = 1; k <= 995; ++k) {
        out.events += event(k == 1 ? 1 : k - 1, k == 995 ? 0 : k + 1, k, "101",
                            out.dates[static_cast<std::size_t>(k - 1)], "09:00a", "10:00a", k);
        out.schedules += schedule("101", out.dates[static_cast<std::size_t>(k - 1)], span(17, 18, 1));
    }
    return out;
}

}  // namespace bk
