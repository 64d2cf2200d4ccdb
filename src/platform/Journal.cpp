/*
 * Turns a rollback journal into bytes and back, without touching the disk. Encoding builds the
 * body first, because the header carries its length and checksum; the commit record is then
 * derived from the encoded bytes, not from the entries. Decoding checks the header, then the body
 * checksum, and only then parses entries through a cursor that refuses to read past the end.
 * Whether a commit record follows sets just the committed flag: a bad record does not make the
 * journal unreadable.
 */
#include "platform/Journal.h"

#include <array>

namespace platform {

namespace {

constexpr char kMagic[] = "TALVJNL3";
// The position gives the layout number, less one, so the order matters: index 0 is layout 1.
constexpr std::array<const char*, 3> kLayouts{"TALVJNL1", "TALVJNL2", kMagic};
constexpr char kCommitMagic[] = "TALVDONE";
constexpr std::size_t kHeaderLength = 32;
constexpr std::size_t kCommitLength = 16;
constexpr std::uint64_t kBlock = 4096;

// Lowest byte first: the value 0x1234 in 2 bytes goes out as 0x34, 0x12.
void put(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A cursor over bytes it does not own, which must outlive it. The start must not lie past the end,
// or the unsigned subtraction in take would wrap. A take that fails leaves the position where it
// was.
class Reader {
public:
    explicit Reader(const std::string& bytes, std::size_t at) : bytes_(bytes), at_(at) {}
    bool take(int width, std::uint64_t& value) {
        if (bytes_.size() - at_ < static_cast<std::size_t>(width)) return false;
        value = 0;
        for (int i = 0; i < width; ++i) {
            // Without the cast to unsigned char, a byte of 0x80 or more could be sign-extended and
            // set the higher bits too.
            value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes_[at_ + static_cast<std::size_t>(i)]))
                     << (8 * i);
        }
        at_ += static_cast<std::size_t>(width);
        return true;
    }
    bool take(std::uint64_t length, std::string& text) {
        if (bytes_.size() - at_ < length) return false;
        text = bytes_.substr(at_, static_cast<std::size_t>(length));
        at_ += static_cast<std::size_t>(length);
        return true;
    }
    bool atEnd() const { return at_ == bytes_.size(); }

private:
    const std::string& bytes_;
    std::size_t at_;
};

// One entry of a journal of `layout`.
std::optional<JournalEntry> readEntry(Reader& in, int layout) {
    JournalEntry entry;
    std::uint64_t kind = 0, flags = 0, place = 0, nameLength = 0;
    if (!in.take(1, kind) || !in.take(1, flags) || (layout == 2 && !in.take(1, place)) || !in.take(2, nameLength) ||
        !in.take(nameLength, entry.name))
        return std::nullopt;
    if (kind != 1 && kind != 2) return std::nullopt;
    entry.kind = static_cast<JournalEntry::Kind>(kind);
    entry.existed = (flags & 1) != 0;
    // The first layout knew no removed file; the others say.
    entry.present = layout == 1 || (flags & 2) != 0;
    // In layout 1, flags 3 means the file existed and lies in the data directory, while flags 1
    // means it existed elsewhere. In layout 3 no place byte is read, so place stays 0.
    entry.elsewhere = layout == 1 ? (flags & 2) == 0 : place != 0;
    entry.oldKnown = layout >= 3;
    if (entry.kind == JournalEntry::Kind::Replaced) {
        // Nothing follows the name here: older layouts recorded no length or CRC, and a file that
        // did not exist has none.
        if (layout < 3 || !entry.existed) return entry;
        std::uint64_t crc = 0;
        if (!in.take(8, entry.oldLength) || !in.take(4, crc)) return std::nullopt;
        entry.oldCrc = static_cast<std::uint32_t>(crc);
        return entry;
    }
    std::uint64_t count = 0;
    if (!in.take(8, entry.length) || !in.take(4, count)) return std::nullopt;
    // The count reserves no memory, so one that is too large just ends at the first take that runs
    // out of bytes.
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint64_t offset = 0, length = 0;
        std::string bytes;
        if (!in.take(8, offset) || !in.take(4, length) || !in.take(length, bytes)) return std::nullopt;
        entry.originals.emplace_back(offset, std::move(bytes));
    }
    return entry;
}

// The drive table of the second layout: its paths are never used.
bool skipDrive(Reader& in) {
    std::uint64_t letter = 0, length = 0;
    std::string folder;
    return in.take(1, letter) && in.take(2, length) && in.take(length, folder);
}

// Reads the last header field, at bytes 28 to 31; the journal must hold at least its whole header.
std::uint32_t headerCrc(const std::string& journal) {
    Reader in(journal, 28);
    std::uint64_t crc = 0;
    in.take(4, crc);
    return static_cast<std::uint32_t>(crc);
}

}  // namespace

// Table-driven, one byte a step. A length of npos runs to the end; any other range must lie within
// the bytes. An empty range gives 0, as the two inversions cancel.
std::uint32_t crc32(const std::string& bytes, std::size_t from, std::size_t length) {
    static const std::array<std::uint32_t, 256> kTable = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        return table;
    }();
    const std::size_t end = length == std::string::npos ? bytes.size() : from + length;
    std::uint32_t c = 0xffffffffu;
    for (std::size_t i = from; i < end; ++i) c = kTable[(c ^ static_cast<unsigned char>(bytes[i])) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

std::string encodeJournal(const Journal& journal) {
    std::string body;
    for (const JournalEntry& e : journal.entries) {
        put(body, static_cast<std::uint64_t>(e.kind), 1);
        // A file that was there before and is there after gets 3; one newly made gets 2; one
        // removed gets 1.
        put(body, (e.existed ? 1u : 0u) | (e.present ? 2u : 0u), 1);
        put(body, e.name.size(), 2);
        body += e.name;
        if (e.kind == JournalEntry::Kind::Replaced) {
            if (!e.existed) continue;
            put(body, e.oldLength, 8);
            put(body, e.oldCrc, 4);
            continue;
        }
        put(body, e.length, 8);
        put(body, e.originals.size(), 4);
        for (const auto& [offset, bytes] : e.originals) {
            put(body, offset, 8);
            put(body, bytes.size(), 4);
            body += bytes;
        }
    }
    std::string out(kMagic, 8);
    put(out, journal.entries.size(), 4);
    put(out, 0, 4);
    put(out, body.size(), 8);
    put(out, crc32(body), 4);
    // Taken over the 28 bytes so far (8 + 4 + 4 + 8 + 4), so it covers the body's checksum as
    // well.
    put(out, crc32(out), 4);
    return out + body;
}

// Rounds up to a whole block, so the record shares none with the body: 100 bytes give 4096, 4096
// stay 4096, and 4097 give 8192.
std::uint64_t commitOffset(const std::string& journal) { return (journal.size() + kBlock - 1) / kBlock * kBlock; }

std::string commitRecord(const std::string& journal) {
    std::string out(kCommitMagic, 8);
    // Ties the record to this one journal: a record left from another carries a different header
    // CRC and does not match.
    put(out, headerCrc(journal), 4);
    put(out, crc32(out), 4);
    return out;
}

std::optional<Journal> decodeJournal(const std::string& bytes) {
    if (bytes.size() < kHeaderLength) return std::nullopt;
    Journal journal;
    journal.layout = 0;
    for (std::size_t i = 0; i < kLayouts.size(); ++i) {
        if (bytes.compare(0, 8, kLayouts[i]) == 0) journal.layout = static_cast<int>(i) + 1;
    }
    if (journal.layout == 0) return std::nullopt;
    Reader header(bytes, 8);
    std::uint64_t count = 0, drives = 0, bodyLength = 0, bodyCrc = 0, crc = 0;
    header.take(4, count);
    header.take(4, drives);
    header.take(8, bodyLength);
    header.take(4, bodyCrc);
    header.take(4, crc);
    // The lengths are used only after the header's checksum holds. The size check above keeps the
    // subtraction from wrapping.
    if (crc != crc32(bytes, 0, 28) || bodyLength > bytes.size() - kHeaderLength) return std::nullopt;
    if (journal.layout != 2 && drives != 0) return std::nullopt;
    const std::string whole = bytes.substr(0, kHeaderLength + static_cast<std::size_t>(bodyLength));
    if (bodyCrc != crc32(whole, kHeaderLength)) return std::nullopt;
    Reader in(whole, kHeaderLength);
    for (std::uint64_t i = 0; i < drives; ++i) {
        if (!skipDrive(in)) return std::nullopt;
    }
    for (std::uint64_t i = 0; i < count; ++i) {
        std::optional<JournalEntry> entry = readEntry(in, journal.layout);
        if (!entry) return std::nullopt;
        journal.entries.push_back(std::move(*entry));
    }
    // Bytes left in the body after the last entry mean that the counts and the length disagree.
    if (!in.atEnd()) return std::nullopt;
    // The first layout had no commit record: a journal was its commit's undoing.
    if (journal.layout == 1) return bytes.size() == whole.size() ? std::optional(journal) : std::nullopt;
    const std::uint64_t at = commitOffset(whole);
    // The size is compared first, since compare throws when its start lies past the end. A journal
    // of 100 bytes counts as committed only at exactly 4112 bytes.
    journal.committed = bytes.size() == at + kCommitLength &&
                        bytes.compare(static_cast<std::size_t>(at), kCommitLength, commitRecord(whole)) == 0;
    return journal;
}

}  // namespace platform
