// Data files full of noise, of odd lengths, with links that point anywhere:
// every screen that reads them must report or skip what it cannot use, and
// never crash or hang.
#include <cstdint>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "booking/Booking.h"
#include "screens/CalendarScreen.h"
#include "screens/PropertyListScreen.h"
#include "screens/RoomCatalogueScreen.h"
#include "screens/RoomSetupScreen.h"
#include "shell/CalendarHandOver.h"
#include "shell/Shell.h"
#include "store/Backup.h"
#include "support/AnsweringDialogs.h"
#include "support/TestApp.h"
#include "views/Views.h"

namespace {

// Noise drawn mostly from the bytes the fields hold, so that keys, dates
// and links line up often enough to reach the deeper paths.
std::string noise(std::mt19937& rng, int records, int length) {
    // The repeated characters weight the draw: a space has 2 chances in 26 and '1' has 3. The
    // letters of SMITH and JB and the digits of 101 are the values the test later types into the
    // booking fields, so searches can partly match the noise.
    static const std::string alphabet = "  0123456789:apX101SMITHJB";
    std::string out;
    // Values 2 and 3 both land in the default case, so half the draws add a letter of the
    // alphabet, a quarter a random byte and a quarter a link.
    std::uniform_int_distribution<int> pick(0, 3);
    std::uniform_int_distribution<int> letter(0, static_cast<int>(alphabet.size()) - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    // Links run from 0 to one past the last whole record. With 6 records that is 0 to 7, so some
    // point at no record and some at the cut-off tail.
    std::uniform_int_distribution<int> link(0, records + 1);
    // The extra bytes always fall short of a whole record: 6 records of 63 give 378 to 440 bytes.
    const int total = records * length + std::uniform_int_distribution<int>(0, length - 1)(rng);
    while (static_cast<int>(out.size()) < total) {
        switch (pick(rng)) {
        case 0: out += static_cast<char>(byte(rng)); break;
        case 1:
            out += static_cast<char>(link(rng));
            out += '\0';
            break;  // a 16-bit link
        default: out += alphabet[static_cast<std::size_t>(letter(rng))]; break;
        }
    }
    // A link adds two bytes at once, so the loop can overshoot by one.
    out.resize(static_cast<std::size_t>(total));
    return out;
}

TEST(DamagedFiles, EveryScreenCopesWithNoise) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        AnsweringDialogs dialogs;
        TestApp t("06-14-1995", &dialogs);
        App& app = t.app;
        // The five files draw from one generator in turn, so changing the order or size of one
        // changes the noise in those after it.
        t.writeFile("BOOKING.DAT", noise(rng, 6, 63));
        t.writeFile("EVENT.DAT", noise(rng, 8, 43));
        t.writeFile("ROOMSCHD.DAT", noise(rng, 4, 354));
        t.writeFile("ROOMDSCR.DAT", noise(rng, 4, 130));
        // The second quoted entry has no closing quote of its own, and the byte 0x1A, the DOS
        // end-of-file mark, stands before more text.
        t.writeFile("PROPARAY.DAT", "\"Projector\r\n\"" + noise(rng, 3, 24) + "\x1a junk");

        // A failed EXPECT_NO_THROW does not end the test, so the later screens still run on the
        // same damaged files.
        auto run = [&](const std::function<void()>& action) {
            dialogs.shown.clear();
            EXPECT_NO_THROW(t.act(action));
        };
        BookingScreen& f = app.bookingScreen;
        run([&] { setUpBookingScreen(app); });
        f.txtRmSizeBk.setText("1");
        run([&] { cmdFindBk_Click(app); });
        run([&] { cmdFndNxtBk_Click(app); });
        f.txtRmNoBk.setText("101");
        f.txtDateBk.setText("19950614");
        f.txtContactBk.setText("SMITH");
        f.txtInitsBk.setText("JB");
        f.txtPhoneNoBk.setText("555");
        f.comListTimeBk.text = "09:00a";
        f.comListEtimeBk.text = "10:00a";
        run([&] { cmdSaveBk_Click(app); });
        run([&] { cmdDelEv_Click(app); });
        run([&] { cmdViewRmBk_Click(app); });
        run([&] { cmdShwEvRmBk_Click(app); });
        run([&] { surveyFromCalendar(app, "19950614"); });
        run([&] { showStats(app); });
        run([&] { editProperties(app); });
        dialogs.typed = {"101"};
        run([&] { editRoom(app); });
        run([&] { listRooms(app); });
        run([&] { purgeOnFirstExit(app); });
    }
}

}  // namespace
