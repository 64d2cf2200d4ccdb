/*
 * Checks the block comparison of two equally long files, which yields runs of differing 512-byte
 * blocks with the source's bytes, or nothing when a limit is exceeded or a read fails. Both files
 * are strings in memory, reached through range readers, and each copy is the source with chosen
 * bytes overwritten. The resulting patches are compared with the expected runs and then written
 * over the copy, which must turn it back into the source.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/ChangedBlocks.h"

namespace {

using platform::Patches;

// The reader keeps a reference, so the string must outlive it. The size of `bytes` on entry is the
// length wanted, and a range reaching past the end fails instead of being cut short.
platform::ReadRange over(const std::string& file) {
    return [&file](std::uint64_t offset, std::string& bytes) {
        if (offset + bytes.size() > file.size()) return false;
        bytes = file.substr(static_cast<std::size_t>(offset), bytes.size());
        return true;
    };
}

// `base` with the bytes at each offset set to `to`.
std::string changed(std::string base, std::initializer_list<std::size_t> offsets, char to = '#') {
    for (std::size_t at : offsets) base[at] = to;
    return base;
}

TEST(ChangedBlocks, OnlyTheBlocksThatDifferWithTheSourcesBytes) {
    // Not a whole number of blocks, and long enough to be read in several pieces.
    std::string source(300000, '\0');
    // 512 leaves 6 when divided by 23, so neighbouring blocks hold different text and bytes taken
    // from the wrong neighbour would show. The letters stop at 'w', so '#' always differs.
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<char>('a' + i % 23);
    auto block = [&](std::size_t first, std::size_t count = 1) {
        return std::make_pair(std::uint64_t{first * 512}, source.substr(first * 512, count * 512));
    };
    const std::size_t piece = 512 * 512;
    const struct Case {
        const char* what;
        std::string copy;
        Patches want;
    } cases[] = {
        {"the same bytes", source, {}},
        {"one byte", changed(source, {700}), {block(1)}},
        {"two bytes of one block", changed(source, {512, 1023}), {block(1)}},
        {"blocks side by side are one run", changed(source, {100, 600, 1100}), {block(0, 3)}},
        {"blocks apart are runs apart", changed(source, {10, 2000}), {block(0), block(3)}},
        {"a run across two pieces read", changed(source, {piece - 1, piece}), {block(511, 2)}},
        {"the last block, short", changed(source, {299999}), {{585 * 512, source.substr(585 * 512)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<Patches> got = platform::changedBlocks(over(source), over(c.copy), source.size(), 4096);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, c.want);
        // The copy with the patches written over it is the source.
        std::string patched = c.copy;
        for (const auto& [offset, bytes] : *got) patched.replace(static_cast<std::size_t>(offset), bytes.size(), bytes);
        EXPECT_TRUE(patched == source);
    }
}

// The limit counts whole blocks, not changed bytes, and is inclusive: three changed bytes cost 3 *
// 512 = 1536, so 1535 is too little.
TEST(ChangedBlocks, NoneWhenTooMuchDiffersOrAFileIsShort) {
    const std::string source(4096, 's');
    // Three blocks differ: 1536 bytes.
    const std::string copy = changed(source, {0, 1024, 4095});
    EXPECT_TRUE(platform::changedBlocks(over(source), over(copy), 4096, 1536).has_value());
    EXPECT_FALSE(platform::changedBlocks(over(source), over(copy), 4096, 1535).has_value());
    const std::string shorter(4000, 's');
    // The size given is 4096 but one file holds 4000, so reading its end fails whichever side it
    // is on.
    EXPECT_FALSE(platform::changedBlocks(over(source), over(shorter), 4096, 4096).has_value());
    EXPECT_FALSE(platform::changedBlocks(over(shorter), over(source), 4096, 4096).has_value());
}

}  // namespace
