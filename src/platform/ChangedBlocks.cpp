/*
 * Compares two files piece by piece through the caller's readers and gathers the source's bytes
 * wherever a block differs, giving up once too much has changed.
 */
#include "platform/ChangedBlocks.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// Read in pieces this large: the files are compared without being held whole.
constexpr std::uint64_t kPiece = 512 * kCompareBlock;

}  // namespace

std::optional<Patches> changedBlocks(const ReadRange& source, const ReadRange& copy, std::uint64_t length,
                                     std::uint64_t most) {
    Patches out;
    std::uint64_t differing = 0;
    std::string from;
    std::string to;
    for (std::uint64_t at = 0; at < length; at += kPiece) {
        const std::size_t size = static_cast<std::size_t>(std::min(kPiece, length - at));
        from.resize(size);
        to.resize(size);
        if (!source(at, from) || !copy(at, to)) return std::nullopt;
        if (from == to) continue;
        for (std::size_t block = 0; block < size; block += kCompareBlock) {
            // The last block may be short: a length of 1300 gives blocks of 512, 512 and 276.
            const std::size_t n = std::min<std::size_t>(kCompareBlock, size - block);
            if (std::memcmp(from.data() + block, to.data() + block, n) == 0) continue;
            // One differing byte counts its whole block, as that is what gets written.
            differing += n;
            if (differing > most) return std::nullopt;
            const std::uint64_t offset = at + block;
            // A run at 0 of 512 bytes ends where block 512 begins, so that block extends it, even
            // across pieces.
            if (!out.empty() && out.back().first + out.back().second.size() == offset) {
                out.back().second.append(from, block, n);
            } else {
                out.emplace_back(offset, from.substr(block, n));
            }
        }
    }
    return out;
}

}  // namespace platform
