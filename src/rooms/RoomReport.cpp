// The room catalogue: every room in the order of its number, on screen and
// on paper.
#include "rooms/RoomReport.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

#include "rooms/RoomsState.h"
#include "store/Channels.h"
#include "store/Context.h"
#include "store/FixedText.h"
#include "store/Locked.h"
#include "store/Numbers.h"
#include "store/Print.h"
#include "store/Scan.h"
#include "store/Text.h"

namespace {

const FixedText<21> kIndent("");
// The most a room's lines take: 63, 63 and 43 bytes with their line ends,
// then the two empty lines.
constexpr std::size_t kMostPerRoom = 65 + 65 + 45 + 4;

// A line of fields of fixed widths, put together where each copy's length
// is known when compiling: the catalogue's 100,000 lines are then copied
// once each, not a call of memcpy for each of their pieces.
class FixedLine {
public:
    template <std::size_t N>
    FixedLine& operator<<(const char (&literal)[N]) {
        return put<N - 1>(literal);
    }
    template <std::size_t N>
    FixedLine& operator<<(const FixedText<N>& field) {
        return put<N>(field.data());
    }
    // The first N bytes of a field.
    template <std::size_t N, std::size_t M>
    FixedLine& first(const FixedText<M>& field) {
        static_assert(N <= M);
        return put<N>(field.data());
    }
    std::string_view view() const { return {bytes_.data(), size_}; }

private:
    template <std::size_t N>
    FixedLine& put(const char* from) {
        std::memcpy(bytes_.data() + size_, from, N);
        size_ += N;
        return *this;
    }
    std::array<char, 64> bytes_{};
    std::size_t size_ = 0;
};

// The lines of one room: number, size cut to 5 and two properties, then
// the remaining properties two to a line, then two empty lines.
void appendRoomLines(std::string& text, const RoomDescriptionRecord& room) {
    FixedLine first;
    first << "| # " << room.RoomNo << "| ";
    first.first<5>(room.RoomSize) << "|" << room.Property1 << "|" << room.Property2;
    appendReportLine(text, {first.view()});
    if (!room.Property3.isBlank()) {
        FixedLine second;
        second << kIndent << "|" << room.Property3 << "|" << room.Property4;
        appendReportLine(text, {second.view()});
    }
    if (!room.Property5.isBlank()) {
        FixedLine third;
        third << kIndent << "|" << room.Property5 << "|";
        appendReportLine(text, {third.view()});
    }
    text += "\r\n\r\n";
}

}  // namespace

std::string roomCatalogue(Context& ctx) {
    std::vector<RoomDescriptionRecord> rooms;
    underLock(ctx, DataLock::Mode::Shared, [&] { rooms = readAllRecords<RoomDescriptionRecord>(ctx); });
    // The rooms in the order of their numbers' values, equal values in file
    // order: the sort moves small pairs, not whole records. Free records
    // are left out rather than sorted, as they would be skipped when listed.
    std::vector<std::pair<double, std::size_t>> order;
    order.reserve(rooms.size());
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        if (!rooms[i].RoomNo.isBlank()) order.emplace_back(numericValue(rooms[i].RoomNo.view()), i);
    }
    std::sort(order.begin(), order.end());

    std::string text;
    // Room for the most every room may take, so that the text is never
    // copied as it grows: what is not used is never touched.
    text.reserve(order.size() * kMostPerRoom);
    for (const auto& [number, i] : order) appendRoomLines(text, rooms[i]);
    return text;
}

std::string roomCatalogueHeading(const std::string& spelledToday) {
    std::string heading = std::string(17, ' ') + "R O O M   D E S C R I P T I O N   R E P O R T" + kCrLf + kCrLf;
    heading += std::string(30, ' ') + spelledToday + kCrLf;
    heading += std::string(kCrLf) + kCrLf + kCrLf;
    heading += "   ROOM         SIZE                 PROPERTIES                             ";
    return heading + kCrLf;
}
