/*
 * Holds one file's uncommitted state in one of three forms: patches over the disk's bytes, a whole
 * new content, or the name of a file to copy. Writes go into the patches until replace() or copy()
 * switches the form, after which they go into the content. Reads check the forms in the order
 * copy, content, patches, because a copy also counts as replaced while its content is still empty.
 */
#include "platform/PendingFile.h"

#include <algorithm>
#include <cstring>

#include "platform/Disk.h"

namespace platform {

void PendingFile::write(std::uint64_t offset, const std::string& bytes) {
    // The first write to a copy loads the source's bytes. The argument is evaluated before
    // replace() runs, so copyOf is still set when whole() needs it.
    if (!copyOf.empty()) replace(whole(-1));
    if (replaced) {
        if (content.size() < offset + bytes.size()) content.resize(offset + bytes.size(), '\0');
        std::memcpy(content.data() + offset, bytes.data(), bytes.size());
        length = content.size();
    } else {
        patch(offset, bytes);
        length = std::max(length, offset + bytes.size());
    }
    present = true;
}

void PendingFile::patch(std::uint64_t offset, const std::string& bytes) {
    // Patches never overlap, so that neither a read nor the commit depends
    // on their order: the ones a write reaches into become one with it on top.
    std::uint64_t from = offset;
    std::uint64_t to = offset + bytes.size();
    // firstReaching() may start too early, so patches ending at or before the offset are skipped.
    // One that merely touches the write stays separate.
    auto first = firstReaching(offset);
    while (first != patches.end() && first->first + first->second.size() <= offset) ++first;
    auto last = first;
    for (; last != patches.end() && last->first < offset + bytes.size(); ++last) {
        from = std::min(from, last->first);
        to = std::max(to, last->first + last->second.size());
    }
    // Patches 0 to 10 and 20 to 30 with a write of 20 bytes at 5 give one patch from 0 to 30, in
    // which the new bytes cover 5 to 25.
    std::string merged(static_cast<std::size_t>(to - from), '\0');
    for (auto it = first; it != last; ++it)
        merged.replace(static_cast<std::size_t>(it->first - from), it->second.size(), it->second);
    merged.replace(static_cast<std::size_t>(offset - from), bytes.size(), bytes);
    // The old patches go first: emplace() would insert nothing if one of them still had the key
    // `from`.
    patches.erase(first, last);
    longestPatch = std::max(longestPatch, merged.size());
    patches.emplace(from, std::move(merged));
}

void PendingFile::replace(std::string bytes) {
    replaced = true;
    present = true;
    patches.clear();
    longestPatch = 0;
    copyOf.clear();
    content = std::move(bytes);
    length = content.size();
}

void PendingFile::copy(const std::filesystem::path& source, std::uint64_t size) {
    // replace() clears copyOf and sets the length to 0, so both are set after it.
    replace({});
    copyOf = source;
    length = size;
}

std::map<std::uint64_t, std::string>::const_iterator PendingFile::firstReaching(std::uint64_t offset) const {
    // A patch reaching the offset starts at most longestPatch bytes before it: with 100 and offset
    // 250, the search begins at 150. The test keeps the unsigned subtraction from wrapping near
    // the start of the file.
    return patches.lower_bound(offset > longestPatch ? offset - longestPatch : 0);
}

bool PendingFile::wroteInto(std::uint64_t offset, std::size_t length) const {
    for (auto it = firstReaching(offset); it != patches.end() && it->first < offset + length; ++it) {
        if (it->first + it->second.size() > offset) return true;
    }
    return false;
}

bool PendingFile::read(int fd, std::uint64_t offset, std::string& bytes) const {
    if (!present || offset + bytes.size() > length) return false;
    if (!copyOf.empty()) {
        bool found = false;
        const std::string source = readWholeFile(copyOf, found);
        if (!found || source.size() < offset + bytes.size()) return false;
        std::memcpy(bytes.data(), source.data() + offset, bytes.size());
        return true;
    }
    if (replaced) {
        std::memcpy(bytes.data(), content.data() + offset, bytes.size());
        return true;
    }
    // An exact match is the whole answer, since no other patch can overlap it.
    auto it = patches.find(offset);
    if (it != patches.end() && it->second.size() == bytes.size()) {
        bytes = it->second;
        return true;
    }
    // Unchanged, or written in pieces of another size (text lines): the disk
    // first, then every change that overlaps.
    std::fill(bytes.begin(), bytes.end(), '\0');
    // Bytes past the old disk length stay zero unless a patch covers them.
    if (offset < diskLength) {
        const std::size_t fromDisk =
            static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size(), diskLength - offset));
        readAt(fd, offset, bytes.data(), fromDisk, path.string());
    }
    for (auto it = firstReaching(offset); it != patches.end() && it->first < offset + bytes.size(); ++it) {
        const auto& [at, patch] = *it;
        const std::uint64_t end = at + patch.size();
        if (end <= offset) continue;
        // Clips the patch to the range read: a patch from 90 to 120 and a read from 100 to 150
        // copy 20 bytes, starting at byte 10 of the patch.
        const std::uint64_t from = std::max(at, offset);
        const std::uint64_t to = std::min(end, offset + bytes.size());
        std::memcpy(bytes.data() + (from - offset), patch.data() + (from - at), to - from);
    }
    return true;
}

std::string PendingFile::whole(int fd) const {
    std::string bytes(static_cast<std::size_t>(length), '\0');
    if (!read(fd, 0, bytes)) return {};
    return bytes;
}

}  // namespace platform
