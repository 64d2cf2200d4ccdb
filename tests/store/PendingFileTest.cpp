#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/PendingFile.h"

namespace {

// Writes over a file of 2048 'd' bytes on disk (none read: fd -1, so the
// disk's bytes read as zeros here), in the order given; the last write of a
// byte wins, for the reads of the unit and for what the commit writes.
TEST(PendingFile, TheLastWriteOfAByteWinsHoweverTheWritesOverlap) {
    using Writes = std::vector<std::pair<std::uint64_t, std::string>>;
    const struct Case {
        const char* what;
        Writes writes;
    } cases[] = {
        {"records, then a block over them",
         {{43, std::string(43, 'a')}, {86, std::string(43, 'b')}, {0, std::string(512, 'B')}}},
        {"a block, then a record inside it", {{0, std::string(512, 'B')}, {43, std::string(43, 'a')}}},
        {"a record across the end of a block", {{512, std::string(512, 'B')}, {500, std::string(43, 'a')}}},
        {"a shorter write at the same offset", {{100, std::string(50, 'l')}, {100, std::string(10, 's')}}},
        {"a write joining two apart", {{0, "xx"}, {10, "yy"}, {1, std::string(10, 'j')}}},
        {"past the end", {{2040, std::string(20, 'e')}, {2050, "f"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::PendingFile file;
        file.existed = file.present = true;
        file.diskLength = file.length = 2048;
        std::string want(2048, '\0');
        for (const auto& [offset, bytes] : c.writes) {
            file.write(offset, bytes);
            if (want.size() < offset + bytes.size()) want.resize(offset + bytes.size(), '\0');
            want.replace(offset, bytes.size(), bytes);
        }
        EXPECT_TRUE(file.whole(-1) == want);
        std::string committed(file.length, '\0');
        std::uint64_t end = 0;
        for (const auto& [offset, bytes] : file.patches) {
            EXPECT_GE(offset, end) << "patches overlap";
            end = offset + bytes.size();
            committed.replace(offset, bytes.size(), bytes);
        }
        EXPECT_TRUE(committed == want);
        // A record read where a longer patch covers it.
        std::string record(43, '\0');
        ASSERT_TRUE(file.read(-1, 43, record));
        EXPECT_EQ(record, want.substr(43, 43));
        EXPECT_EQ(file.wroteInto(43, 43), record != std::string(43, '\0'));
    }
}

}  // namespace
