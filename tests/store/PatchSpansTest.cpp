#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ErrorCodes.h"
#include "platform/FileDescriptor.h"
#include "platform/PatchSpans.h"
#include "support/TestMachine.h"

namespace {

struct Span {
    std::uint64_t offset;
    std::string before;
    std::string after;
    bool operator==(const Span&) const = default;
};

std::vector<Span> plain(const std::vector<platform::PatchSpan>& spans) {
    std::vector<Span> out;
    for (const platform::PatchSpan& s : spans) out.push_back({s.offset, s.before, s.after});
    return out;
}

// A file of 1,000 bytes, and what a commit writes of the patches to it.
struct OnDisk {
    TempDir dir;
    std::string bytes;
    platform::FileDescriptor fd;

    OnDisk() {
        for (int i = 0; i < 1000; ++i) bytes += static_cast<char>('a' + i % 26);
        writeBytes(dir.path() / "EVENT.DAT", bytes);
        fd = platform::FileDescriptor(::open((dir.path() / "EVENT.DAT").c_str(), O_RDONLY | O_CLOEXEC));
    }
    std::string at(std::size_t offset, std::size_t length) const { return bytes.substr(offset, length); }
};

// Patches less than a sector apart become one range, the disk's bytes
// between them; a sector or more apart, or past the end of the disk's file,
// they stay apart. The range's old bytes are what the journal keeps.
TEST(PatchSpans, RecordsLessThanASectorApartAreWrittenAsOneRange) {
    const OnDisk disk;
    const std::string x(10, 'X');
    const std::string y(5, 'Y');
    const struct Case {
        const char* what;
        std::map<std::uint64_t, std::string> patches;
        std::vector<Span> want;
    } cases[] = {
        {"one patch", {{100, x}}, {{100, disk.at(100, 10), x}}},
        {"touching", {{100, x}, {110, y}}, {{100, disk.at(100, 15), x + y}}},
        {"511 bytes apart", {{0, x}, {521, y}}, {{0, disk.at(0, 526), x + disk.at(10, 511) + y}}},
        {"512 bytes apart", {{0, x}, {522, y}}, {{0, disk.at(0, 10), x}, {522, disk.at(522, 5), y}}},
        {"a record appended after the last", {{990, x}, {1000, y}}, {{990, disk.at(990, 10), x + y}}},
        {"past the end, a gap the disk does not hold",
         {{995, y}, {1010, x}},
         {{995, disk.at(995, 5), y}, {1010, "", x}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plain(platform::patchSpans(c.patches, 1000, disk.fd.get(), "EVENT.DAT")), c.want) << c.what;
    }
}

// A file that reads shorter than the unit found it (someone cut it under
// the lock) fails the commit rather than fill a gap with nothing.
TEST(PatchSpans, AFileShorterThanItWasFails) {
    const OnDisk disk;
    try {
        platform::patchSpans({{0, "ab"}, {1100, "cd"}}, 1200, disk.fd.get(), "EVENT.DAT");
        FAIL() << "no failure";
    } catch (const platform::Failure& failure) {
        EXPECT_EQ(failure.code, platform::kDeviceIoError);
    }
}

}  // namespace
