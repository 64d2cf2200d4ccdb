#pragma once
// Where a copy differs from the file it copies, in blocks of 512 bytes: a
// copy that is mostly right already (the safety copy after one more
// reservation) is brought up to date by writing those blocks alone.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

inline constexpr std::uint64_t kCompareBlock = 512;

// Fills `bytes` with bytes.size() bytes of a file from `offset`; false when
// they are not all there.
using ReadRange = std::function<bool(std::uint64_t offset, std::string& bytes)>;

// Byte ranges, by offset, with what the source holds there.
using Patches = std::vector<std::pair<std::uint64_t, std::string>>;

// The runs of blocks in which `copy` differs from `source`, both `length`
// bytes long, each run with the source's bytes; runs next to each other are
// one. Nullopt when more than `most` bytes differ (the whole copy costs less
// then) or a read comes up short (the file changed under it).
std::optional<Patches> changedBlocks(const ReadRange& source, const ReadRange& copy, std::uint64_t length,
                                     std::uint64_t most);

}  // namespace platform
