#pragma once
// The booking tests: data file bytes spelled out field by field, and a
// driver that works the EVENT BOOKING screen the way a clerk does.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "booking/Booking.h"
#include "store/Channels.h"
#include "support/TestApp.h"

namespace bk {

inline std::string pad(const std::string& text, std::size_t width) {
    std::string out = text.substr(0, width);
    out.resize(width, ' ');
    return out;
}

// A 16-bit number, low byte first.
inline std::string le16(int value) {
    return std::string{static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

// ROOMDSCR.DAT record: number (10), size (20), five properties (20 each).
inline std::string room(const std::string& no, const std::string& size,
                        std::vector<std::string> props = {}) {
    props.resize(5);
    std::string out = pad(no, 10) + pad(size, 20);
    for (const auto& p : props) out += pad(p, 20);
    return out;
}

// PROPARAY.DAT: one quoted 20-character name per line.
inline std::string props(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += "\"" + pad(n, 20) + "\"\r\n";
    return out;
}

// BOOKING.DAT record.
inline std::string booking(const std::string& name, const std::string& inits, const std::string& notes,
                           const std::string& made, const std::string& phone, int first, int count) {
    return pad(name, 15) + pad(inits, 4) + pad(notes, 24) + pad(made, 8) + pad(phone, 8) + le16(first) +
           le16(count);
}
inline std::string freeBooking() { return std::string(59, ' ') + le16(0) + le16(0); }

// EVENT.DAT record; the four reserved bytes are zero.
inline std::string event(int prev, int next, int sched, const std::string& roomNo, const std::string& date,
                         const std::string& start, const std::string& end, int seq) {
    return le16(prev) + le16(next) + le16(sched) + pad(roomNo, 10) + pad(date, 8) + start.substr(5, 1) +
           pad(start, 6) + pad(end, 6) + le16(seq) + std::string(4, '\0');
}
inline std::string freeEvent() { return le16(0) + le16(0) + le16(0) + std::string(31, ' ') + le16(0) + std::string(4, '\0'); }

// ROOMSCHD.DAT record; `held` maps booked slots (1-48) to booking numbers.
inline std::string schedule(const std::string& roomNo, const std::string& date, const std::map<int, int>& held) {
    std::string flags;
    std::string data;
    for (int slot = 1; slot <= 48; ++slot) {
        auto it = held.find(slot);
        flags += it == held.end() ? " " : "X";
        data += it == held.end() ? " 99999" : pad(" " + std::to_string(it->second), 6);
    }
    return pad(roomNo, 10) + pad(date, 8) + flags + data;
}
inline std::string freeSchedule() { return schedule("", "", {}); }

// Slots from..to (inclusive) held by one booking.
inline std::map<int, int> span(int from, int to, int bookingNo, std::map<int, int> held = {}) {
    for (int s = from; s <= to; ++s) held[s] = bookingNo;
    return held;
}

// The rooms most tests book: 101 seats 10 with a projector, 102 seats 20.
inline std::string standardRooms() {
    return room("101", "10", {"Projector"}) + room("102", "20", {"Whiteboard"});
}

struct Request {
    std::string name = "SMITH";
    std::string inits = "JB";
    std::string phone = "555-1234";
    std::string notes;
    std::string seats = "8";
    std::string date = "19950620";
    std::string start = "09:00a";
    std::string end = "10:00a";
    std::string duration;
};

// The booking screen over a fresh data directory (today 14 June 1995).
struct Screen {
    TestApp t;
    App& app = t.app;
    Mkbkng& f = t.app.mkbkng;

    void open(const std::string& rooms = standardRooms(), const std::string& propertyFile = props({"Projector", "Whiteboard"})) {
        t.writeFile("ROOMDSCR.DAT", rooms);
        t.writeFile("PROPARAY.DAT", propertyFile);
        t.act([&] { setBkScr(app); });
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

struct BookingScreen : ::testing::Test, Screen {};

}  // namespace bk
